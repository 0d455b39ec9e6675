#include "stm32f7/model/CFsmc.h"

#include "stm32f7/model/ModelFixture.h"

#include <gtest/gtest.h>

#include <iterator>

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

namespace {

void ExpectSettings(const FsmcBank& bank, const FsmcBank& expected)
{
    EXPECT_EQ(bank.accmod, expected.accmod);
    EXPECT_EQ(bank.wait, expected.wait);
    EXPECT_EQ(bank.mwid, expected.mwid);
    EXPECT_EQ(bank.mtyp, expected.mtyp);
    EXPECT_EQ(bank.faccen, expected.faccen);
    EXPECT_EQ(bank.addset, expected.addset);
    EXPECT_EQ(bank.datast, expected.datast);
    EXPECT_EQ(bank.addhld, expected.addhld);
    EXPECT_EQ(bank.busturn, expected.busturn);
    EXPECT_EQ(bank.extaddset, expected.extaddset);
    EXPECT_EQ(bank.extdatast, expected.extdatast);
    EXPECT_EQ(bank.extaddhld, expected.extaddhld);
    EXPECT_EQ(bank.extbusturn, expected.extbusturn);
}

FsmcBank NorFlash()
{
    FsmcBank bank;
    bank.use = true;
    bank.accmod = 3;
    bank.wait = 0;
    bank.mwid = 1;
    bank.mtyp = 2;
    bank.faccen = 1;
    bank.addset = 4;
    bank.datast = 60;
    bank.addhld = 5;
    bank.busturn = 6;
    bank.extaddset = 7;
    bank.extdatast = 40;
    bank.extaddhld = 8;
    bank.extbusturn = 9;
    return bank;
}

// Its settings differ where those of NorFlash() share a value.
FsmcBank Psram()
{
    FsmcBank bank = NorFlash();
    bank.use = false;
    bank.accmod = 0;
    bank.wait = 1;
    bank.mwid = 2;
    bank.mtyp = 1;
    bank.faccen = 0;
    return bank;
}

} // namespace

// Two banks, so that any two settings that share a value in one differ in the other: each setting
// is written under its own name and read from it, not from another's.
TEST(CFsmc, EachSettingIsSavedAndLoadedUnderItsOwnName)
{
    const ChildTexts timings = { { "CFG_STM32F_FSMC_ADDSET", "4" }, { "CFG_STM32F_FSMC_DATAST", "60" },
        { "CFG_STM32F_FSMC_ADDHLD", "5" }, { "CFG_STM32F_FSMC_BUSTURN", "6" }, { "CFG_STM32F_FSMC_EXTADDSET", "7" },
        { "CFG_STM32F_FSMC_EXTDATAST", "40" }, { "CFG_STM32F_FSMC_EXTADDHLD", "8" },
        { "CFG_STM32F_FSMC_EXTBUSTURN", "9" } };
    const auto element = [&timings](ChildTexts leading) {
        leading.insert(leading.end(), timings.begin(), timings.end());
        return leading;
    };
    const struct {
        const char* name;
        FsmcBank bank;
        const char* enable;
        ChildTexts element;
    } cases[] = {
        { "NOR flash", NorFlash(), "true",
            element(
                { { "CFG_STM32F_FSMC_ACCMOD", "3" }, { "CFG_STM32F_FSMC_WAIT", "0" }, { "CFG_STM32F_FSMC_MWID", "1" },
                    { "CFG_STM32F_FSMC_MTYP", "2" }, { "CFG_STM32F_FSMC_FACCEN", "1" } }) },
        { "PSRAM", Psram(), "false",
            element(
                { { "CFG_STM32F_FSMC_ACCMOD", "0" }, { "CFG_STM32F_FSMC_WAIT", "1" }, { "CFG_STM32F_FSMC_MWID", "2" },
                    { "CFG_STM32F_FSMC_MTYP", "1" }, { "CFG_STM32F_FSMC_FACCEN", "0" } }) },
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& test = cases[i];
        SCOPED_TRACE(test.name);
        CFsmc fsmc;
        fsmc.banks[1] = test.bank;
        boost::property_tree::ptree saved;
        fsmc.Save(saved, 1);
        EXPECT_EQ(saved.get<std::string>("<xmlattr>.enable"), test.enable);
        EXPECT_EQ(TextsOfChildren(saved), test.element);
        fsmc.banks[2] = cases[1 - i].bank; // the other bank's settings, to be read over
        fsmc.Load(ElementOf(test.element), 2);
        ExpectSettings(fsmc.banks[2], test.bank);
    }
}

TEST(CFsmc, AnElementWithoutSettingsLoadsEveryReadDefault)
{
    CFsmc fsmc;
    fsmc.banks[0] = Psram();
    fsmc.banks[0].accmod = 3; // no setting at its read default
    fsmc.Load(ParseElement("<FSMC/>"), 0);
    FsmcBank defaults;
    defaults.accmod = 0;
    defaults.wait = 0;
    defaults.mwid = 1;
    defaults.mtyp = 0;
    defaults.faccen = 1;
    defaults.addset = 0;
    defaults.datast = 0;
    defaults.addhld = 0;
    defaults.busturn = 0;
    defaults.extaddset = 0;
    defaults.extdatast = 0;
    defaults.extaddhld = 0;
    defaults.extbusturn = 0;
    ExpectSettings(fsmc.banks[0], defaults);
}
