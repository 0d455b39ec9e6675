#include "stm32f7/model/CCryp.h"

#include "stm32f7/model/ModelFixture.h"

#include <gtest/gtest.h>

TEST(CCryp, ResetLoadAndSave)
{
    CCryp cryp;
    cryp.crypUse = true;
    cryp.crypIntlvl = 16;
    cryp.hashUse = true;
    cryp.hashIntlvl = 16;
    cryp.Reset();
    EXPECT_FALSE(cryp.crypUse);
    EXPECT_EQ(cryp.crypIntlvl, 240);
    EXPECT_FALSE(cryp.hashUse);
    EXPECT_EQ(cryp.hashIntlvl, 240);

    cryp.Load(ParseElement("<Cryp><CFG_STM32F_HASH_USE>true</CFG_STM32F_HASH_USE>"
                           "<CFG_STM32F_CRYP_INTLVL>32</CFG_STM32F_CRYP_INTLVL></Cryp>"));
    EXPECT_FALSE(cryp.crypUse);
    EXPECT_EQ(cryp.crypIntlvl, 32);
    EXPECT_TRUE(cryp.hashUse);
    EXPECT_EQ(cryp.hashIntlvl, 240);

    boost::property_tree::ptree element;
    cryp.Save(element);
    EXPECT_EQ(ChildNames(element),
        (std::vector<std::string> {
            "CFG_STM32F_CRYP_USE", "CFG_STM32F_CRYP_INTLVL", "CFG_STM32F_HASH_USE", "CFG_STM32F_HASH_INTLVL" }));
    EXPECT_EQ(element.get<std::string>("CFG_STM32F_HASH_USE"), "true");
}
