#include "stm32f7/model/CFsmc.h"

#include "stm32f7/model/ModelFixture.h"

#include <gtest/gtest.h>

TEST(CFsmc, ResetKeepsTheBankNames)
{
    CFsmc fsmc;
    for (std::size_t bank = 0; bank < CFsmc::kBankCount; ++bank) {
        fsmc.banks[bank].name = "BANK1-" + std::to_string(bank + 1);
        FsmcBank& changed = fsmc.banks[bank];
        changed.use = true;
        for (std::int32_t* field : { &changed.accmod, &changed.wait, &changed.mwid, &changed.mtyp, &changed.faccen,
                 &changed.addset, &changed.datast, &changed.addhld, &changed.busturn, &changed.extaddset,
                 &changed.extdatast, &changed.extaddhld, &changed.extbusturn })
            *field = 9;
    }
    fsmc.Reset();
    for (std::size_t bank = 0; bank < CFsmc::kBankCount; ++bank) {
        SCOPED_TRACE(bank);
        const FsmcBank& reset = fsmc.banks[bank];
        EXPECT_EQ(reset.name, "BANK1-" + std::to_string(bank + 1));
        EXPECT_FALSE(reset.use);
        EXPECT_EQ(reset.accmod, 0);
        EXPECT_EQ(reset.wait, 0);
        EXPECT_EQ(reset.mwid, 1);
        EXPECT_EQ(reset.mtyp, 0);
        EXPECT_EQ(reset.faccen, 1);
        EXPECT_EQ(reset.addset, 0);
        EXPECT_EQ(reset.datast, 0);
        EXPECT_EQ(reset.addhld, 0);
        EXPECT_EQ(reset.busturn, 0);
        EXPECT_EQ(reset.extaddset, 0);
        EXPECT_EQ(reset.extdatast, 0);
        EXPECT_EQ(reset.extaddhld, 0);
        EXPECT_EQ(reset.extbusturn, 0);
    }
}

TEST(CFsmc, LoadFillsOneBankWithReadDefaults)
{
    CFsmc fsmc;
    fsmc.banks[1].mwid = 2;
    fsmc.banks[1].addset = 5;
    fsmc.Load(ParseElement(R"(<FSMC name="B" enable="true"><CFG_STM32F_FSMC_DATAST>60</CFG_STM32F_FSMC_DATAST>)"
                           "<CFG_STM32F_FSMC_ADDSET>bad</CFG_STM32F_FSMC_ADDSET></FSMC>"),
        1);
    EXPECT_EQ(fsmc.banks[1].name, "B");
    EXPECT_TRUE(fsmc.banks[1].use);
    EXPECT_EQ(fsmc.banks[1].datast, 60);
    EXPECT_EQ(fsmc.banks[1].addset, 0);
    EXPECT_EQ(fsmc.banks[1].mwid, 1);
    EXPECT_FALSE(fsmc.banks[0].use);
}

TEST(CFsmc, BanksPastTheFourthArePassedOver)
{
    CFsmc fsmc;
    const CFsmc before = fsmc;
    fsmc.Load(ParseElement(R"(<FSMC name="B" enable="true"/>)"), 4);
    boost::property_tree::ptree element;
    fsmc.Save(element, 4);
    EXPECT_TRUE(element.empty());
    for (std::size_t bank = 0; bank < CFsmc::kBankCount; ++bank)
        EXPECT_EQ(fsmc.banks[bank].use, before.banks[bank].use);
}

TEST(CFsmc, SaveWritesTheBankAndLoadGivesItBack)
{
    CFsmc fsmc;
    fsmc.banks[2].use = true;
    fsmc.banks[2].accmod = 6;
    fsmc.banks[2].extdatast = 40;
    boost::property_tree::ptree element;
    fsmc.Save(element, 2);
    EXPECT_EQ(ChildNames(element).size(), 13u);
    EXPECT_EQ(ChildNames(element).front(), "CFG_STM32F_FSMC_ACCMOD");
    EXPECT_EQ(ChildNames(element).back(), "CFG_STM32F_FSMC_EXTBUSTURN");
    CFsmc loaded;
    loaded.Load(element, 0);
    EXPECT_TRUE(loaded.banks[0].use);
    EXPECT_EQ(loaded.banks[0].accmod, 6);
    EXPECT_EQ(loaded.banks[0].extdatast, 40);
}
