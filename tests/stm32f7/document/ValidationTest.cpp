#include "stm32f7/document/Validation.h"

#include "DocumentFixture.h"

#include "stm32f7/description/CStm32HighMcuSettings.h"
#include "stm32f7/model/CStm32HighMcuConfigs.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The bundled F746: 4 priority bits (levels 16 to 240) and every clock Range.
struct F746 {
    F746()
    {
        const std::string path = TQ6_BIN_DIR "/cfg/STM32F7/STM32F746NG.pavin";
        settings.SetChipName("STM32F746NG");
        EXPECT_TRUE(settings.Load(path));
        settings.LoadSubDescriptions(path);
        configs.LoadDefaults(settings);
        configs.clock.Calculate();
    }

    std::vector<std::string> Validate(std::int32_t kernelMaskLevel = 0)
    {
        return ValidateConfiguration(settings, configs, kernelMaskLevel, Text);
    }

    static std::string Text(UINT id) { return "<" + std::to_string(id) + ">"; }

    CStm32HighMcuSettings settings;
    CStm32HighMcuConfigs configs { settings };
};

using Messages = std::vector<std::string>;

} // namespace

TEST(Validation, TheDefaultConfigurationOfEveryBundledChipHasNoProblem)
{
    for (const char* chip : { "STM32F746NG", "STM32F756NG", "STM32F767ZI", "STM32F722ZE" }) {
        SCOPED_TRACE(chip);
        const std::string path = std::string(TQ6_BIN_DIR "/cfg/STM32F7/") + chip + ".pavin";
        CStm32HighMcuSettings settings;
        settings.SetChipName(chip);
        ASSERT_TRUE(settings.Load(path));
        settings.LoadSubDescriptions(path);
        CStm32HighMcuConfigs configs { settings };
        configs.LoadDefaults(settings);
        configs.clock.Calculate();
        EXPECT_EQ(ValidateConfiguration(settings, configs, 0, F746::Text), Messages {});
    }
}

TEST(Validation, SystickLevelAgainstThePriorityBitsAndTheKernelMaskLevel)
{
    struct Case {
        const char* name;
        std::int32_t level;
        std::int32_t kernelMaskLevel;
        bool used;
        Messages expected;
    };
    const Case cases[] = {
        { "below the lowest level", 0, 0, true, { "Systick : <114>" } },
        { "above the highest level", 241, 0, true, { "Systick : <114>" } },
        { "negative, compared as unsigned", -1, 0, true, { "Systick : <114>" } },
        { "not above the kernel level", 16, 32, true, { "Systick : <117>" } },
        { "equal to the kernel level", 32, 32, true, { "Systick : <117>" } },
        { "above the kernel level", 48, 32, true, {} },
        { "unused", 0, 0, false, {} },
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        F746 chip;
        chip.configs.core.systickUsed = test.used;
        chip.configs.core.systickLevel = test.level;
        EXPECT_EQ(chip.Validate(test.kernelMaskLevel), test.expected);
    }
}

TEST(Validation, OnlyTheFirstOffendingChannelOfEachListGivesALevelMessage)
{
    F746 chip;
    auto& uarts = chip.configs.uarts;
    ASSERT_GE(uarts.size(), 3u);
    for (CUart& uart : uarts)
        uart.deviceId = "DID_UART";
    uarts[0].use = true;
    uarts[0].intlvl = 8;
    uarts[2].use = true;
    uarts[2].intlvl = 8;
    EXPECT_EQ(chip.Validate(), Messages { "USART1 : <114>" });

    uarts[0].use = false;
    uarts[1].use = true;
    uarts[1].intlvl = 8;
    EXPECT_EQ(chip.Validate(), Messages { "USART2 : <114>" });

    uarts[1].intlvl = 64;
    uarts[2].intlvl = 64;
    EXPECT_EQ(chip.Validate(64), Messages { "USART2 : <117>" });
}

TEST(Validation, EthernetLevelsAreNumberedFromZero)
{
    F746 chip;
    ASSERT_FALSE(chip.configs.ethernets.empty());
    chip.configs.ethernets[0].use = true;
    chip.configs.ethernets[0].intlvl = 0;
    EXPECT_EQ(chip.Validate(), Messages { "Ethernet0 : <114>" });
}

TEST(Validation, DeviceIdsAndFlowControlLevelsOfTheFirstUsedChannel)
{
    struct Case {
        const char* name;
        const char* deviceId;
        std::int32_t rxbufsz;
        std::int32_t xoff;
        std::int32_t xon;
        Messages expected;
    };
    const Case cases[] = {
        { "falling levels", "DID", 256, 192, 64, {} },
        { "XOFF equal to the buffer", "DID", 256, 256, 64, { "USART2 : <116>" } },
        { "XON equal to XOFF", "DID", 256, 192, 192, { "USART2 : <116>" } },
        { "empty device id", "", 256, 192, 64, { "USART2 : <115>" } },
        { "both", "", 256, 192, 192, { "USART2 : <115>", "USART2 : <116>" } },
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        F746 chip;
        CUart& uart = chip.configs.uarts.at(1);
        uart.use = true;
        uart.deviceId = test.deviceId;
        uart.rxbufsz = test.rxbufsz;
        uart.xoff = test.xoff;
        uart.xon = test.xon;
        EXPECT_EQ(chip.Validate(), test.expected);
    }
}

TEST(Validation, ClockTreeLimitsWithTheirBounds)
{
    const auto text = [](UINT id) { return std::to_string(id) + ":%lu-%lu"; };
    struct Case {
        const char* name;
        std::function<void(CClock&)> change;
        Messages expected;
    };
    const Case cases[] = {
        { "SYSCLK", [](CClock& clock) { clock.sysclk = 216000001; }, { "123:216000000-%lu" } },
        { "HCLK", [](CClock& clock) { clock.hclk = 216000001; }, { "124:216000000-%lu" } },
        { "PCLK1", [](CClock& clock) { clock.pclk1 = 54000001; }, { "125:54000000-%lu" } },
        { "PCLK2", [](CClock& clock) { clock.pclk2 = 108000001; }, { "126:108000000-%lu" } },
        { "PLL input too high",
            [](CClock& clock) {
                clock.pllon = 1;
                clock.pllInput = 2100001;
            },
            { "127:950000-2100000" } },
        { "PLL output too low",
            [](CClock& clock) {
                clock.pllon = 1;
                clock.pllOutput = 23999999;
            },
            { "128:24000000-216000000" } },
        { "PLL48CK",
            [](CClock& clock) {
                clock.pllon = 1;
                clock.pll48ck = 48000001;
            },
            { "129:48000000-%lu" } },
        { "PLL limits unchecked with the PLL off",
            [](CClock& clock) {
                clock.pllon = 0;
                clock.sw = 0;
                clock.pllInput = 99999999;
                clock.pll48ck = 99999999;
            },
            {} },
        { "PLL as system clock while off",
            [](CClock& clock) {
                clock.pllon = 0;
                clock.sw = 2;
                clock.pllInput = 99999999;
            },
            { "130:%lu-%lu" } },
        { "a frequency beyond 32 bits", [](CClock& clock) { clock.hclk = 0x1'0000'0000ull; }, { "124:216000000-%lu" } },
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        F746 chip;
        test.change(chip.configs.clock);
        std::vector<std::string> messages;
        ValidateClockTree(chip.settings, chip.configs, messages, text);
        EXPECT_EQ(messages, test.expected);
    }
}

TEST(Validation, EthernetClockLimitsApplyOnlyWhenTheFirstChannelIsUsed)
{
    F746 chip;
    auto& ethernets = chip.configs.ethernets;
    chip.configs.clock.hclk = 16000000;
    std::vector<std::string> messages;
    if (ethernets.size() > 1) {
        ethernets[1].use = true;
        ValidateClockTree(chip.settings, chip.configs, messages, F746::Text);
        EXPECT_EQ(messages, Messages {});
        ethernets[1].use = false;
    }
    ethernets[0].use = true;
    ValidateClockTree(chip.settings, chip.configs, messages, F746::Text);
    EXPECT_EQ(messages, Messages { "<131>" });
}

TEST(Validation, McoOutputsAreRecomputedAndLimited)
{
    struct Case {
        std::int32_t clksrc;
        std::int32_t mco1src;
        std::int32_t mco2src;
        Messages expected;
    };
    // A PLL output of 200 MHz through a divisor of 1 on either output; HCLK stays allowed.
    const Case cases[] = {
        { 1, 3, 3, { "<132>" } },
        { 2, 3, 3, { "<135>" } },
        { 1, 0, 3, {} },
        { 2, 3, 2, {} },
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.clksrc * 100 + test.mco1src * 10 + test.mco2src);
        F746 chip;
        CClock& clock = chip.configs.clock;
        clock.pllOutput = 200000000;
        clock.hclk = 100000000;
        CEthernet& ethernet = chip.configs.ethernets.at(0);
        ethernet.use = true;
        ethernet.clksrc = test.clksrc;
        ethernet.mco1src = test.mco1src;
        ethernet.mco1pre = 1;
        ethernet.mco2src = test.mco2src;
        ethernet.mco2pre = 1;
        ethernet.mco1Output = 0;
        std::vector<std::string> messages;
        ValidateClockTree(chip.settings, chip.configs, messages, F746::Text);
        EXPECT_EQ(messages, test.expected);
    }
}

TEST(Validation, ALimitWhoseRangeIsMissingIsNotChecked)
{
    // The test chip's Clock category has only the HSI and LSE ranges.
    CStm32HighMcuSettings settings;
    settings.SetChipName("TESTCHIP");
    ASSERT_TRUE(settings.Load(TQ6_TEST_DATA_DIR "/stm32f7/model/TESTCHIP.pavin"));
    CStm32HighMcuConfigs configs { settings };
    configs.clock.sysclk = 0xFFFF'FFFF'FFFFull;
    configs.clock.pllon = 1;
    configs.clock.pllInput = 0;
    std::vector<std::string> messages;
    ValidateClockTree(settings, configs, messages, F746::Text);
    EXPECT_EQ(messages, Messages {});
}

TEST(Validation, PriorityBitsBeyondEightAreTakenAsEight)
{
    // With 8 bits every level from 1 to 255 is allowed; 0 never is.
    CStm32HighMcuSettings settings;
    settings.SetChipName("WIDEPRIORITY");
    ASSERT_TRUE(settings.Load(TQ6_TEST_DATA_DIR "/stm32f7/document/WIDEPRIORITY.pavin"));
    ASSERT_EQ(settings.MakeDefaultCore().priorityBits, 12);
    CStm32HighMcuConfigs configs { settings };
    struct Case {
        std::int32_t level;
        Messages expected;
    };
    const Case cases[] = { { 0, { "Systick : <114>" } }, { 1, {} }, { 255, {} }, { 256, { "Systick : <114>" } } };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.level);
        configs.core.systickUsed = true;
        configs.core.systickLevel = test.level;
        EXPECT_EQ(ValidateConfiguration(settings, configs, 0, F746::Text), test.expected);
    }
}

TEST(Validation, FormatBoundsReplacesOnlyItsPlaceholders)
{
    struct Case {
        const char* text;
        std::vector<std::uint32_t> numbers;
        const char* expected;
    };
    const Case cases[] = {
        { "a %lu b %lu c", { 1, 4294967295u }, "a 1 b 4294967295 c" },
        { "%s %d %n %lu", { 7 }, "%s %d %n 7" },
        { "%lu %lu", { 3 }, "3 %lu" },
        { "no placeholder %", { 3 }, "no placeholder %" },
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.text);
        EXPECT_EQ(FormatBounds(test.text, test.numbers), test.expected);
    }
}

namespace {

std::vector<LogRecord> s_records;
std::vector<std::string> s_texts;

void RecordLog(const LogRecord* record)
{
    s_records.push_back(*record);
    s_texts.emplace_back(record->text, static_cast<std::size_t>(record->length));
}

} // namespace

TEST(Validation, TheDocumentAsksTheKernelMaskLevelAndLogsEachMessageAsAnError)
{
    RecordingDocument fixture(BundledChip("STM32F746NG"), "STM32F746NG");
    fixture.state.answers[{ 1, "CFG_KNLMSKLVL" }] = "32";
    CStm32HighMcuConfigs& configs = fixture.document.Configs();
    configs.clock.Calculate();

    s_records.clear();
    s_texts.clear();
    EXPECT_TRUE(fixture.document.Validate(RecordLog));
    EXPECT_TRUE(s_records.empty());
    EXPECT_EQ(fixture.state.lines, std::vector<std::string> { "ask 1 CFG_KNLMSKLVL" });

    configs.core.systickLevel = 16;
    configs.clock.sw = 2;
    configs.clock.pllon = 0;
    EXPECT_FALSE(fixture.document.Validate(RecordLog));
    EXPECT_EQ(s_texts, (std::vector<std::string> { "Systick : string 117", "string 130" }));
    for (const LogRecord& record : s_records) {
        EXPECT_EQ(record.kind, LogError);
        EXPECT_EQ(record.reserved, 0);
    }
}
