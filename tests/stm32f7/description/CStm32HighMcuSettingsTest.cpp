#include "stm32f7/description/CStm32HighMcuSettings.h"

#include "description/CKOVAPavinCortexM.h"
#include "description/CKOVAPavinUart.h"
#include "description/CKOVAPavinUartCommon.h"
#include "description/CTAVXmlReader.h"
#include "description/ValueText.h"
#include "description/XmlText.h"
#include "stm32f7/description/CPavinCryp.h"
#include "stm32f7/description/CPavinFsmc.h"
#include "stm32f7/description/CPavinFsmcAccMod.h"
#include "stm32f7/description/DescriptionData.h"
#include "support/TemporaryDirectory.h"
#include "util/XmlDepthScan.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <vector>

using namespace PAVIN;

namespace {

using Files = std::vector<std::string>;

const std::string kChips = DescriptionData("chip/chips.pavin");

// Loads the file for the chip and then its sub-descriptions, as the document does.
bool LoadChip(CStm32HighMcuSettings& settings, const std::string& chip, const std::string& path = kChips)
{
    settings.SetChipName(chip);
    if (!settings.Load(path))
        return false;
    settings.LoadSubDescriptions(path);
    return true;
}

} // namespace

TEST(CStm32HighMcuSettings, StartsEmpty)
{
    CStm32HighMcuSettings settings;
    EXPECT_EQ(settings.AsSettings(), &settings);
    EXPECT_EQ(settings.ChildCount(), 0u);
    EXPECT_TRUE(settings.Chip().Peripherals().empty());
    EXPECT_TRUE(settings.ScriptFiles().empty());
    EXPECT_FALSE(settings.CrypSettings().IsLoaded());
    EXPECT_EQ(settings.GetPeripheralCount("port"), 0);
    EXPECT_FALSE(settings.LoadSubDescriptions(kChips)); // no count, nothing attempted
}

TEST(CStm32HighMcuSettings, ReadsTheChipOfItsNameTheTreeAndTheGenerationLists)
{
    MessageBoxCapture boxes;
    CStm32HighMcuSettings settings;
    settings.SetChipName("CHIPA");
    ASSERT_TRUE(settings.Load(kChips));
    EXPECT_TRUE(boxes.Boxes().empty());

    EXPECT_EQ(settings.GetKey(), "2.0");
    const CKOVAPavinChip& chip = settings.Chip();
    EXPECT_EQ(chip.Name(), "CHIPA");
    EXPECT_EQ(chip.Parent(), &settings);
    EXPECT_EQ(settings.GetPeripheralCount("usart"), 2); // not the lower-case chip, the other tag or the later one
    EXPECT_EQ(settings.GetPeripheralCount("port"), 2);
    EXPECT_EQ(settings.GetPeripheralCount("Port"), 0);
    EXPECT_EQ(chip.FlashSize(), 0x100000u);
    EXPECT_EQ(chip.Port(), "GPIO_A.pavin");
    EXPECT_EQ(chip.ScriptFiles(), (Files { "vector.c.lua" }));
    EXPECT_EQ(GetTarget(chip, "BOARD").copyFiles, (Files { "board.h" }));

    EXPECT_EQ(settings.ScriptFiles(), (Files { "cfg.h.lua", "cfg.c.lua" }));
    EXPECT_EQ(settings.CopyFiles(), (Files { "cpu.h" }));

    // Core, Clock, USART-COMMON, USART1, USART2 (plain), USART, USART3X, FSMC, "Other category".
    EXPECT_EQ(settings.ChildCount(), 9u);
    EXPECT_NE(dynamic_cast<const CKOVAPavinCortexM*>(FindChild(&settings, "Core")), nullptr);
    EXPECT_NE(dynamic_cast<const CKOVAPavinUartCommon*>(FindChild(&settings, "USART-COMMON")), nullptr);
    EXPECT_NE(dynamic_cast<const CKOVAPavinUart*>(FindChild(&settings, "USART")), nullptr);
    EXPECT_NE(dynamic_cast<const CKOVAPavinUart*>(FindChild(&settings, "USART3X")), nullptr);
    const CKOVAPavinElement* uart2 = FindChild(&settings, "USART2");
    ASSERT_NE(uart2, nullptr);
    EXPECT_EQ(dynamic_cast<const CKOVAPavinUart*>(uart2), nullptr);
    const auto* fsmc = dynamic_cast<const CPavinFsmc*>(FindChild(&settings, "FSMC"));
    ASSERT_NE(fsmc, nullptr);
    ASSERT_NE(GetFsmcAccessMode(0, fsmc), nullptr);
    EXPECT_EQ(GetFsmcAccessMode(0, fsmc)->InitPreset().addset, 10);
    EXPECT_EQ(GetElementInt(FindNestedChild(&settings, "Other category", "CFG_VALUE")), 5);
}

TEST(CStm32HighMcuSettings, UartAccessorsFindChannelsByNumberFromOne)
{
    CStm32HighMcuSettings settings;
    settings.SetChipName("CHIPA");
    ASSERT_TRUE(settings.Load(kChips));

    EXPECT_EQ(settings.GetUartCommonDriver().initFunction, "_uart_init");
    std::vector<Kernel::Balvony::CKOVAIsr> isrs = settings.GetUartIsrList(0);
    ASSERT_EQ(isrs.size(), 1u); // the first USART1 only
    EXPECT_EQ(isrs[0].id, "_usart1_isr");
    EXPECT_EQ(isrs[0].interruptNumber, 53);
    std::vector<Kernel::Balvony::CKOVASemaphore> semaphores = settings.GetUartSemaphoreList(0);
    ASSERT_EQ(semaphores.size(), 2u);
    EXPECT_EQ(semaphores[0].id, "ID_USART1_TX");
    EXPECT_EQ(semaphores[1].id, "ID_USART1_RX");

    // USART2 is plain, USART3X and USART no channel names; no channel number overflows into a name.
    for (int channel : { 1, 2, -1, 7, std::numeric_limits<int>::max(), std::numeric_limits<int>::min() }) {
        SCOPED_TRACE(channel);
        EXPECT_TRUE(settings.GetUartIsrList(channel).empty());
        EXPECT_TRUE(settings.GetUartSemaphoreList(channel).empty());
    }
}

TEST(CStm32HighMcuSettings, ClockRangesFromTheClockCategory)
{
    CStm32HighMcuSettings settings;
    settings.SetChipName("CHIPA");
    ASSERT_TRUE(settings.Load(kChips));
    struct Case {
        const char* name;
        bool found;
        std::int32_t lower;
        std::int32_t upper;
        std::optional<std::uint64_t> upperBound;
    };
    const Case cases[] = {
        { "CFG_STM32F_CLOCK_HSI", true, 16000000, 16000000, 16000000 },
        { "CFG_STM32F_CLOCK_PLLIN", true, 950000, 2100000, 2100000 },
        { "CFG_STM32F_CLOCK_NEGATIVE", true, -5, -1, 0xFFFFFFFFFFFFFFFFu }, // widened with its sign
        { "CFG_STM32F_CLOCK_SYSCLK", false, 7, 8, std::nullopt }, // a parameter, no range
        { "CFG_STM32F_CLOCK_LSE", false, 7, 8, std::nullopt },
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        std::int32_t lower = 7;
        std::int32_t upper = 8;
        EXPECT_EQ(settings.GetClockRange(test.name, lower, upper), test.found);
        EXPECT_EQ(lower, test.lower);
        EXPECT_EQ(upper, test.upper);
        EXPECT_EQ(settings.ClockUpperBound(test.name), test.upperBound);
    }
    CStm32HighMcuSettings empty;
    std::int32_t lower = 7;
    std::int32_t upper = 8;
    EXPECT_FALSE(empty.GetClockRange("CFG_STM32F_CLOCK_HSI", lower, upper));
    EXPECT_EQ(empty.ClockUpperBound("CFG_STM32F_CLOCK_HSI"), std::nullopt);
}

TEST(CStm32HighMcuSettings, UnknownChipNameGetsTheChipDefaults)
{
    for (const char* name : { "chipA", "CHIPA ", "", "CHIPX" }) {
        SCOPED_TRACE(name);
        CStm32HighMcuSettings settings;
        settings.SetChipName(name);
        ASSERT_TRUE(settings.Load(kChips));
        EXPECT_EQ(settings.GetPeripheralCount("pin"), 120);
        EXPECT_EQ(settings.GetPeripheralCount("uart"), 8);
        EXPECT_EQ(settings.GetPeripheralCount("usart"), 0);
        EXPECT_EQ(settings.Chip().SramLocation(), 0x20000000u);
        EXPECT_EQ(settings.ChildCount(), 9u); // the rest of the file is read all the same
    }
}

TEST(CStm32HighMcuSettings, SelectChipReadsTheFirstExactMatch)
{
    CTAVXmlReader reader(kChips);
    std::string error;
    ASSERT_TRUE(reader.Read(error)) << error;
    const boost::property_tree::ptree& chips = reader.Tree().front().second.get_child("chips");
    CStm32HighMcuSettings settings;
    EXPECT_FALSE(settings.SelectChip("chipA", chips));
    EXPECT_TRUE(settings.Chip().Peripherals().empty());
    EXPECT_TRUE(settings.SelectChip("chipa", chips));
    EXPECT_EQ(settings.GetPeripheralCount("usart"), 9);
}

TEST(CStm32HighMcuSettings, MissingSectionsEndTheRead)
{
    CStm32HighMcuSettings settings;
    settings.SetChipName("CHIPA");
    ASSERT_TRUE(settings.Load(DescriptionData("chip/nochips.pavin")));
    EXPECT_EQ(settings.GetKey(), "3.0");
    EXPECT_TRUE(settings.Chip().Peripherals().empty());
    EXPECT_EQ(settings.ChildCount(), 0u);
    EXPECT_TRUE(settings.ScriptFiles().empty());

    ASSERT_TRUE(settings.Load(kChips));
    ASSERT_TRUE(settings.Load(DescriptionData("chip/noconfigurations.pavin")));
    EXPECT_EQ(settings.GetPeripheralCount("usart"), 1);
    EXPECT_EQ(settings.ChildCount(), 0u);
    EXPECT_TRUE(settings.ScriptFiles().empty()); // never those of the file before
    EXPECT_TRUE(settings.CopyFiles().empty());
}

TEST(CStm32HighMcuSettings, FailedLoadLeavesTheDescription)
{
    CStm32HighMcuSettings settings;
    ASSERT_TRUE(LoadChip(settings, "CHIPA"));
    MessageBoxCapture boxes;
    EXPECT_FALSE(settings.Load(DescriptionData("chip/MISSING.pavin")));
    EXPECT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(settings.GetPeripheralCount("usart"), 2);
    EXPECT_EQ(settings.ChildCount(), 9u);
    EXPECT_NE(settings.GpioSettings().GetPort(0), nullptr);
}

TEST(CStm32HighMcuSettings, LoadsTheSubDescriptionsTheChipHas)
{
    MessageBoxCapture boxes;
    CStm32HighMcuSettings settings;
    settings.SetChipName("CHIPA");
    ASSERT_TRUE(settings.Load(kChips));
    EXPECT_TRUE(settings.LoadSubDescriptions(kChips));
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_NE(settings.GpioSettings().GetPort(0), nullptr);
    EXPECT_EQ(settings.EtherSettings().GetDriver(0).initFunction, "_eth_init");
    EXPECT_EQ(settings.DspLogSettings().GetDriver().initFunction, "_dsplog_init");
    EXPECT_TRUE(settings.CrypSettings().IsLoaded());
    ASSERT_NE(settings.CrypSettings().GetCryp(), nullptr);
    EXPECT_EQ(settings.CrypSettings().GetCryp()->Driver().initFunction, "_cryp_init");
}

TEST(CStm32HighMcuSettings, AnUnreadableGpioFileShowsOneBoxAndTheOthersStillLoad)
{
    const struct {
        const char* chip;
        std::string report; // what the box names
    } cases[] = {
        { "CHIPC", "MISSING.pavin\", line 0\n  Message: cannot open file" },
        // A port count without a port element names the description's directory itself.
        { "CHIPD", DescriptionData("chip/") + "\", line 0\n  Message: cannot open file" },
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.chip);
        MessageBoxCapture boxes;
        CStm32HighMcuSettings settings;
        settings.SetChipName(test.chip);
        ASSERT_TRUE(settings.Load(kChips));
        EXPECT_TRUE(settings.LoadSubDescriptions(kChips)); // the dispatch trace loaded last
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_NE(boxes.Boxes()[0].text.find(test.report), std::string::npos) << boxes.Boxes()[0].text;
        EXPECT_EQ(settings.GpioSettings().ChildCount(), 0u);
        EXPECT_EQ(settings.EtherSettings().GetDriver(0).initFunction, "_eth_init");
        EXPECT_EQ(settings.DspLogSettings().GetDriver().initFunction, "_dsplog_init");
        EXPECT_FALSE(settings.CrypSettings().IsLoaded());
    }
}

TEST(CStm32HighMcuSettings, AnotherChipKeepsNothingOfThePreviousOne)
{
    MessageBoxCapture boxes;
    CStm32HighMcuSettings settings;
    ASSERT_TRUE(LoadChip(settings, "CHIPA"));
    ASSERT_TRUE(settings.CrypSettings().IsLoaded());

    ASSERT_TRUE(LoadChip(settings, "CHIPB"));
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(settings.Chip().Name(), "CHIPB");
    EXPECT_EQ(settings.GetPeripheralCount("usart"), 1);
    EXPECT_EQ(settings.GetPeripheralCount("ether"), 0);
    EXPECT_EQ(settings.Chip().FlashSize(), 0u);
    EXPECT_TRUE(settings.Chip().Targets().empty());
    // Its GPIO file, named with a backslash, replaced the other chip's.
    EXPECT_EQ(settings.GpioSettings().GetPort(0), nullptr);
    EXPECT_NE(settings.GpioSettings().GetPort(1), nullptr);
    EXPECT_EQ(settings.EtherSettings().ChildCount(), 0u);
    EXPECT_EQ(settings.DspLogSettings().ChildCount(), 0u);
    EXPECT_EQ(settings.CrypSettings().ChildCount(), 0u);
    EXPECT_FALSE(settings.CrypSettings().IsLoaded());
}

TEST(CStm32HighMcuSettings, ClearEmptiesWhatBelongsToTheChip)
{
    CStm32HighMcuSettings settings;
    ASSERT_TRUE(LoadChip(settings, "CHIPA"));
    settings.Clear();
    EXPECT_EQ(settings.ChildCount(), 0u);
    EXPECT_TRUE(settings.Chip().Peripherals().empty());
    EXPECT_EQ(settings.Chip().Name(), "");
    EXPECT_EQ(settings.Chip().Port(), "");
    EXPECT_TRUE(settings.ScriptFiles().empty());
    EXPECT_TRUE(settings.CopyFiles().empty());
    EXPECT_EQ(settings.GpioSettings().ChildCount(), 0u);
    EXPECT_EQ(settings.EtherSettings().ChildCount(), 0u);
    EXPECT_EQ(settings.DspLogSettings().ChildCount(), 0u);
    EXPECT_EQ(settings.CrypSettings().GetCryp(), nullptr);
    EXPECT_FALSE(settings.CrypSettings().IsLoaded());
    EXPECT_EQ(settings.ChipName(), "CHIPA");
}

TEST(CStm32HighMcuSettings, CategoriesNestedToTheReadersLimitAreRead)
{
    // Settings and Configurations are the first two levels; categories fill the rest.
    const std::size_t categories = kXmlDepthLimit - 2;
    std::string text = "<Settings><chips><chip name=\"CHIPA\"/></chips><Configurations>";
    for (std::size_t level = 0; level < categories; ++level)
        text += "<Category name=\"c\">";
    for (std::size_t level = 0; level < categories; ++level)
        text += "</Category>";
    text += "</Configurations></Settings>";
    TemporaryDirectory directory;
    const std::string path = directory.File("nested.pavin");
    std::ofstream(path) << text;

    MessageBoxCapture boxes;
    CStm32HighMcuSettings settings;
    settings.SetChipName("CHIPA");
    ASSERT_TRUE(settings.Load(path));
    std::size_t depth = 0;
    for (const CKOVAPavinElement* element = FindChild(&settings, "c"); element; element = FindChild(element, "c"))
        ++depth;
    EXPECT_EQ(depth, categories);
    EXPECT_TRUE(boxes.Boxes().empty());
}
