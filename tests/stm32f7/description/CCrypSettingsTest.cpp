#include "stm32f7/description/CCrypSettings.h"

#include "description/XmlText.h"
#include "stm32f7/description/CPavinCryp.h"
#include "stm32f7/description/DescriptionData.h"

#include <gtest/gtest.h>

using namespace PAVIN;

TEST(CCrypSettings, ReadsBothUnitsAndRemembersTheLoad)
{
    CCrypSettings cryp;
    EXPECT_FALSE(cryp.IsLoaded());
    ASSERT_TRUE(cryp.Load(DescriptionData("cryptographic.pavin")));
    EXPECT_TRUE(cryp.IsLoaded());
    ASSERT_NE(cryp.GetCryp(), nullptr);
    EXPECT_EQ(cryp.GetCryp()->Driver().initFunction, "_cryp_init");
    EXPECT_EQ(cryp.GetCryp()->Isrs().size(), 1u);
    EXPECT_EQ(cryp.GetCryp()->DataQueues().size(), 1u);
    ASSERT_NE(cryp.GetHash(), nullptr);
    EXPECT_EQ(cryp.GetHash()->Driver().initFunction, "_hash_init");
    EXPECT_EQ(cryp.GetHash()->EventFlags().size(), 1u);
    ASSERT_EQ(cryp.GetHash()->FixedMemPools().size(), 1u);
    EXPECT_EQ(cryp.GetHash()->FixedMemPools()[0].id, "ID_HASH_MPF");
}

TEST(CCrypSettings, OnlyExactCategoryNamesAreCryptoElements)
{
    CCrypSettings cryp;
    ASSERT_TRUE(cryp.Load(DescriptionData("cryptographic_names.pavin")));
    EXPECT_TRUE(cryp.IsLoaded());
    EXPECT_EQ(cryp.ChildCount(), 3u);
    EXPECT_NE(FindChild(&cryp, "CRYP"), nullptr); // a plain category from the lower-case tag
    EXPECT_EQ(cryp.GetCryp(), nullptr);
    EXPECT_NE(FindChild(&cryp, "cryp"), nullptr);
    EXPECT_EQ(cryp.GetHash(), nullptr);
}

TEST(CCrypSettings, AFileWithoutConfigurationsEmptiesButKeepsTheLoadedFlag)
{
    CCrypSettings never;
    ASSERT_TRUE(never.Load(DescriptionData("noconfigurations.pavin")));
    EXPECT_FALSE(never.IsLoaded());

    CCrypSettings cryp;
    ASSERT_TRUE(cryp.Load(DescriptionData("cryptographic.pavin")));
    ASSERT_TRUE(cryp.Load(DescriptionData("noconfigurations.pavin")));
    EXPECT_EQ(cryp.ChildCount(), 0u);
    EXPECT_EQ(cryp.GetCryp(), nullptr);
    EXPECT_TRUE(cryp.IsLoaded());

    cryp.Unload();
    EXPECT_FALSE(cryp.IsLoaded());
}
