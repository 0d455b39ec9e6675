#include "stm32f7/description/CPavinFsmc.h"

#include "description/XmlText.h"
#include "stm32f7/description/CPavinFsmcAccMod.h"

#include <gtest/gtest.h>

using namespace PAVIN;

namespace {

const char* const kFsmc = R"(<Category name="FSMC">
    <Parameter symbol="CFG_STM32F_FSMC_USE"><CheckBox name="IDC_CHK_USE" checked="false" data="1"/></Parameter>
    <Parameter symbol="CFG_STM32F_FSMC_MODE1"><Parameter symbol="INIT" addset="10"/></Parameter>
    <Parameter symbol="CFG_STM32F_FSMC_MODE1"><Parameter symbol="INIT" addset="99"/></Parameter>
    <Parameter symbol="cfg_stm32f_fsmc_mode2"><Parameter symbol="INIT" addset="20"/></Parameter>
    <SubCategory name="CFG_STM32F_FSMC_MODEA"/>
    <Parameter symbol="CFG_STM32F_FSMC_MODEM">leaf</Parameter>
    <Unknown symbol="CFG_STM32F_FSMC_MODEB"/>
</Category>)";

} // namespace

TEST(CPavinFsmc, AccessModesGetTheirOwnClass)
{
    CPavinFsmc fsmc;
    fsmc.Parse(ParseXml(kFsmc), nullptr);
    EXPECT_EQ(fsmc.GetKey(), "FSMC");
    EXPECT_EQ(fsmc.AsCategory(), &fsmc);
    EXPECT_EQ(fsmc.ChildCount(), 5u);
    EXPECT_NE(FindNestedChild(&fsmc, "CFG_STM32F_FSMC_USE", "IDC_CHK_USE"), nullptr);

    struct Case {
        int kind;
        bool found;
    };
    const Case cases[] = {
        { 0, true }, // the first MODE1 wins
        { 1, false }, // lower case: a plain parameter under another key
        { 2, false }, // a sub-category under the mode's symbol
        { 3, false }, // a tag the factory does not know
        { 4, false },
        { 5, false },
        { 6, true },
        { 7, false },
        { -1, false },
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.kind);
        EXPECT_EQ(GetFsmcAccessMode(test.kind, &fsmc) != nullptr, test.found);
    }
    EXPECT_EQ(GetFsmcAccessMode(0, &fsmc)->InitPreset().addset, 10);
    EXPECT_NE(FindChild(&fsmc, "cfg_stm32f_fsmc_mode2"), nullptr);
    EXPECT_NE(FindChild(&fsmc, "CFG_STM32F_FSMC_MODEA"), nullptr);
    EXPECT_EQ(GetFsmcAccessMode(0, nullptr), nullptr);
}
