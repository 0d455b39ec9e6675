#include "stm32f7/description/CPavinFsmcAccMod.h"

#include "description/CKOVAPavinComboBox.h"
#include "description/XmlText.h"
#include "stm32f7/description/CPavinFsmc.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

using namespace PAVIN;

namespace {

std::vector<std::int32_t> Values(const FsmcPreset& preset)
{
    return { preset.wait, preset.mwid, preset.mtyp, preset.faccen, preset.addset, preset.datast, preset.addhld,
        preset.busturn, preset.extaddset, preset.extdatast, preset.extaddhld, preset.extbusturn };
}

const std::vector<std::int32_t> kZero(12, 0);

std::unique_ptr<CPavinFsmcAccMod> ParsedMode(const char* xml)
{
    auto mode = std::make_unique<CPavinFsmcAccMod>();
    mode->Parse(ParseXml(xml), nullptr);
    return mode;
}

} // namespace

TEST(CPavinFsmcAccMod, ReadsBothPresetsAndTheMemoryTypes)
{
    CPavinFsmc parent;
    CPavinFsmcAccMod mode;
    mode.Parse(ParseXml(R"(<Parameter symbol="CFG_STM32F_FSMC_MODEA" alias="A">
        <Parameter symbol="ENABLE" wait="1" mwid="1" mtyp="1" faccen="0" addset="1" datast="1" addhld="0"
            busturn="1" extaddset="1" extdatast="1" extaddhld="0" extbusturn="1"/>
        <Parameter symbol="INIT" wait="0" mwid="1" mtyp="0" faccen="0" addset="10" datast="60" addhld="0"
            busturn="10" extaddset="10" extdatast="40" extaddhld="0" extbusturn="10"/>
        <Parameter symbol="CFG_STM32F_FSMC_MTYP">
            <ComboBox name="IDC_CMB_MTYP" selectedindex="0"><Item text="SRAM" data="0"/><Item text="PSRAM" data="1"/></ComboBox>
        </Parameter>
    </Parameter>)"),
        &parent);
    EXPECT_EQ(mode.Parent(), &parent);
    EXPECT_EQ(mode.GetKey(), "CFG_STM32F_FSMC_MODEA");
    EXPECT_EQ(mode.GetAlias(), "A");
    EXPECT_EQ(mode.AsParameter(), &mode);
    EXPECT_EQ(Values(mode.EnablePreset()), (std::vector<std::int32_t> { 1, 1, 1, 0, 1, 1, 0, 1, 1, 1, 0, 1 }));
    EXPECT_EQ(Values(mode.InitPreset()), (std::vector<std::int32_t> { 0, 1, 0, 0, 10, 60, 0, 10, 10, 40, 0, 10 }));
    EXPECT_EQ(mode.ChildCount(), 1u); // the presets are no elements
    const CKOVAPavinComboBox* types = GetFsmcMemoryTypeCombo(&mode);
    ASSERT_NE(types, nullptr);
    EXPECT_EQ(types->Items().size(), 2u);
}

TEST(CPavinFsmcAccMod, PresetValuesAreWholeDecimals)
{
    struct Case {
        const char* name;
        const char* xml;
        std::vector<std::int32_t> enable;
        std::vector<std::int32_t> init;
    };
    const Case cases[] = {
        { "no ENABLE child", R"(<Parameter symbol="M"><Parameter symbol="INIT" wait="3"/></Parameter>)", kZero,
            { 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 } },
        { "hexadecimal, blanks, letters", R"(<Parameter symbol="M"><Parameter symbol="INIT" addset="0x10"
            datast=" 7 " addhld="7ns" busturn="-2" mwid=""/></Parameter>)",
            kZero, { 0, 0, 0, 0, 0, 7, 0, -2, 0, 0, 0, 0 } },
        { "a later INIT overwrites all twelve", R"(<Parameter symbol="M"><Parameter symbol="INIT" wait="1" mwid="2"/>
            <Parameter symbol="INIT" mwid="5"/></Parameter>)",
            kZero, { 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 } },
        { "symbols compare exactly", R"(<Parameter symbol="M"><Parameter symbol="enable" wait="1"/>
            <Parameter symbol="INIT " wait="1"/><Other symbol="INIT" wait="1"/></Parameter>)",
            kZero, kZero },
        { "leaf", R"(<Parameter symbol="M">5</Parameter>)", kZero, kZero },
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        auto mode = ParsedMode(test.xml);
        EXPECT_EQ(Values(mode->EnablePreset()), test.enable);
        EXPECT_EQ(Values(mode->InitPreset()), test.init);
    }
}

TEST(CPavinFsmcAccMod, ModeWithoutChildrenIsALeaf)
{
    auto mode = ParsedMode(R"(<Parameter symbol="CFG_STM32F_FSMC_MODE1">text</Parameter>)");
    EXPECT_EQ(mode->ValueText(), "text");
    EXPECT_EQ(mode->ChildCount(), 0u);
    EXPECT_EQ(GetFsmcMemoryTypeCombo(mode.get()), nullptr);
}

TEST(CPavinFsmcAccMod, MemoryTypesMustBeAComboBox)
{
    auto mode = ParsedMode(R"(<Parameter symbol="M"><Parameter symbol="CFG_STM32F_FSMC_MTYP">
        <SpinBox name="IDC_CMB_MTYP"/></Parameter></Parameter>)");
    EXPECT_NE(FindNestedChild(mode.get(), "CFG_STM32F_FSMC_MTYP", "IDC_CMB_MTYP"), nullptr);
    EXPECT_EQ(GetFsmcMemoryTypeCombo(mode.get()), nullptr);
    EXPECT_EQ(GetFsmcMemoryTypeCombo(nullptr), nullptr);
}

TEST(CPavinFsmcAccMod, KindsOfTheAccessModeSymbols)
{
    const char* symbols[] = { "CFG_STM32F_FSMC_MODE1", "CFG_STM32F_FSMC_MODE2", "CFG_STM32F_FSMC_MODEA",
        "CFG_STM32F_FSMC_MODEB", "CFG_STM32F_FSMC_MODEC", "CFG_STM32F_FSMC_MODED", "CFG_STM32F_FSMC_MODEM" };
    for (int kind = 0; kind < kFsmcAccessModeCount; ++kind) {
        SCOPED_TRACE(symbols[kind]);
        EXPECT_EQ(FsmcAccessModeKind(symbols[kind]), kind);
    }
    EXPECT_EQ(FsmcAccessModeKind("cfg_stm32f_fsmc_mode1"), -1);
    EXPECT_EQ(FsmcAccessModeKind("CFG_STM32F_FSMC_MODE3"), -1);
    EXPECT_EQ(FsmcAccessModeKind(""), -1);
}
