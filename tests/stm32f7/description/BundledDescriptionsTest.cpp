// The bundled chip descriptions, read where the build puts them, as the plug-in reads them.
#include "stm32f7/description/CStm32HighMcuSettings.h"

#include "description/CKOVAPavinComboBox.h"
#include "description/CKOVAPavinCortexM.h"
#include "description/CKOVAPavinSystick.h"
#include "description/ValueText.h"
#include "description/XmlText.h"
#include "stm32f7/description/CPavinCryp.h"
#include "stm32f7/description/CPavinFsmcAccMod.h"
#include "stm32f7/description/ChipList.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

using namespace PAVIN;

namespace {

const std::string kChipDirectory = TQ6_BIN_DIR "/cfg/STM32F7/";

struct ExpectedChip {
    const char* name;
    int ports;
    int missingPins; // pins of the described ports that the package lacks
    int ether;
    int cryp;
    std::uint32_t flashSize;
    std::uint32_t sramSize;
};

const ExpectedChip kChips[] = {
    { "STM32F746NG", 11, 8, 1, 0, 1024 * 1024, 320 * 1024 },
    { "STM32F756NG", 11, 8, 1, 1, 1024 * 1024, 320 * 1024 },
    { "STM32F767ZI", 8, 14, 1, 0, 2 * 1024 * 1024, 512 * 1024 },
    { "STM32F722ZE", 8, 14, 0, 0, 512 * 1024, 256 * 1024 },
};

struct Lookup {
    const char* category;
    const char* symbol;
    const char* control;
};

// Control descriptions of the chip description that the default builders and the pages find.
const Lookup kChipLookups[] = {
    { "Core", "CFG_PREEMPTION", "IDC_ED_PREEMP_BIT" },
    { "Core", "CFG_SLEEP_MODE", "IDC_CHK_SLEEP" },
    { "Clock", "CFG_STM32F_CLOCK_HSE", "IDC_EDIT_HSE" },
    { "Clock", "CFG_STM32F_CLOCK_HSEBYP", "IDC_CMB_HSEBYP" },
    { "Clock", "CFG_STM32F_CLOCK_PLLSRC", "IDC_RD_PLLSRC_HSE" },
    { "Clock", "CFG_STM32F_CLOCK_PLLM", "IDC_EDIT_PLLM" },
    { "Clock", "CFG_STM32F_CLOCK_PLLN", "IDC_EDIT_PLLN" },
    { "Clock", "CFG_STM32F_CLOCK_PLLP", "IDC_CMB_PLLP" },
    { "Clock", "CFG_STM32F_CLOCK_PLLQ", "IDC_CMB_PLLQ" },
    { "Clock", "CFG_STM32F_CLOCK_PLLON", "IDC_CHK_PLLON" },
    { "Clock", "CFG_STM32F_CLOCK_SW", "IDC_RD_SW_PLL" },
    { "Clock", "CFG_STM32F_CLOCK_HPRE", "IDC_CMB_HPRE" },
    { "Clock", "CFG_STM32F_CLOCK_PPRE1", "IDC_CMB_PPRE1" },
    { "Clock", "CFG_STM32F_CLOCK_PPRE2", "IDC_CMB_PPRE2" },
    { "Clock", "CFG_STM32F_CLOCK_VOLTAGE", "IDC_CMB_VOLTAGE" },
    { "FSMC", "CFG_STM32F_FSMC_USE", "IDC_CHK_USE" },
    { "FSMC", "CFG_STM32F_FSMC_ACCMOD", "IDC_CMB_ACCMOD" },
    { "FSMC", "CFG_STM32F_FSMC_MTYP", "IDC_CMB_MTYP" },
    { "FSMC", "CFG_STM32F_FSMC_DATAST", "IDC_ED_DATAST" },
    { "FSMC", "CFG_STM32F_FSMC_EXTBUSTURN", "IDC_ED_EXTBUSTURN" },
};

// Those of every USART channel.
const Lookup kUartLookups[] = {
    { "", "CFG_UART_USE", "IDC_CHK_USE" },
    { "", "CFG_INTLVL", "IDC_ED_INTLVL" },
    { "", "CFG_BUFSZ_TX", "IDC_ED_BUFSZ_TX" },
    { "", "CFG_BUFSZ_RX", "IDC_ED_BUFSZ_RX" },
    { "", "CFG_XOFF_LVL", "IDC_ED_XOFF_LVL" },
    { "", "CFG_XON_LVL", "IDC_ED_XON_LVL" },
    { "", "CFG_HARDFLOW", "IDC_CHK_HARDFLOW" },
    { "", "CFG_USARTSEL", "IDC_CMB_USARTSEL" },
};

// Those of the Ethernet channel and of the dispatch trace.
const Lookup kEtherLookups[] = {
    { "Ethernet0", "CFG_ETHER_USE", "IDC_CHK_USE" },
    { "Ethernet0", "CFG_INTLVL", "IDC_ED_INTLVL" },
    { "Ethernet0", "CFG_PHYID", "IDC_ED_PHYID" },
    { "Ethernet0", "CFG_MII", "IDC_CB_MII" },
    { "Ethernet0", "CFG_PHYMODE", "IDC_CB_PHY_MODE" },
    { "Ethernet0", "CFG_FILTERMODE", "IDC_CB_FILTER_MODE" },
    { "Ethernet0", "CFG_CHECKSUM", "IDC_CB_CHECKSUM" },
    { "Ethernet0", "CFG_TXBUFFER", "IDC_ED_TX_BUFFER" },
    { "Ethernet0", "CFG_RXBUFFER", "IDC_ED_RX_BUFFER" },
    { "Ethernet0", "CFG_CLKSRC", "IDC_RD_CLKSRC_MCO2" },
    { "Ethernet0", "CFG_MCO1SRC", "IDC_CMB_MCO1SRC" },
    { "Ethernet0", "CFG_MCO1PRE", "IDC_CMB_MCO1PRE" },
    { "Ethernet0", "CFG_MCO2SRC", "IDC_CMB_MCO2SRC" },
    { "Ethernet0", "CFG_MCO2PRE", "IDC_CMB_MCO2PRE" },
};

const Lookup kDspLogLookups[] = {
    { "DSPLOG", "CFG_STM32F_DSPLOG_USE", "IDC_CHK_LOG" },
    { "DSPLOG", "CFG_STM32F_DSPLOG_STA", "IDC_CHK_LOG_STA" },
    { "DSPLOG", "CFG_STM32F_DSPLOG_TMR", "IDC_CB_LOG_TMR" },
    { "DSPLOG", "CFG_STM32F_DSPLOG_MODE", "IDC_CB_LOG_MODE" },
    { "DSPLOG", "CFG_STM32F_DSPLOG_CNT", "IDC_ED_LOG_CNT" },
};

void ExpectLookups(const CKOVAPavinElement& root, const Lookup* first, const Lookup* last)
{
    for (const Lookup* lookup = first; lookup != last; ++lookup) {
        SCOPED_TRACE(std::string(lookup->category) + " " + lookup->symbol + " " + lookup->control);
        EXPECT_NE(FindNestedChild(FindChild(&root, lookup->category), lookup->symbol, lookup->control), nullptr);
    }
}

struct ExpectedRange {
    const char* name;
    std::int32_t lower;
    std::int32_t upper;
};

const ExpectedRange kClockRanges[] = {
    { "CFG_STM32F_CLOCK_HSI", 16000000, 16000000 },
    { "CFG_STM32F_CLOCK_LSE", 32768, 32768 },
    { "CFG_STM32F_CLOCK_SYSCLK", 0, 216000000 },
    { "CFG_STM32F_CLOCK_HCLK", 0, 216000000 },
    { "CFG_STM32F_CLOCK_PCLK1", 0, 54000000 },
    { "CFG_STM32F_CLOCK_PCLK2", 0, 108000000 },
    { "CFG_STM32F_CLOCK_PLLIN", 950000, 2100000 },
    { "CFG_STM32F_CLOCK_PLLOUT", 24000000, 216000000 },
    { "CFG_STM32F_CLOCK_PLL48CK", 0, 48000000 },
};

} // namespace

TEST(BundledDescriptions, EveryChipOfTheChipFileIsListedHere)
{
    ChipList list;
    std::string error;
    ASSERT_TRUE(LoadChipList(kChipDirectory + "STM32F7Chips.xml", list, error)) << error;
    ASSERT_EQ(list.chips.size(), std::size(kChips));
    for (std::size_t i = 0; i < list.chips.size(); ++i) {
        EXPECT_EQ(list.chips[i].name, kChips[i].name);
        EXPECT_EQ(list.chips[i].pavinFile, std::string(kChips[i].name) + ".pavin");
    }
}

TEST(BundledDescriptions, EachChipLoadsWithoutAnErrorBox)
{
    for (const ExpectedChip& expected : kChips) {
        SCOPED_TRACE(expected.name);
        MessageBoxCapture boxes;
        CStm32HighMcuSettings settings;
        const std::string path = kChipDirectory + expected.name + ".pavin";
        settings.SetChipName(expected.name);
        ASSERT_TRUE(settings.Load(path));
        EXPECT_TRUE(settings.LoadSubDescriptions(path));
        EXPECT_TRUE(boxes.Boxes().empty());

        const CKOVAPavinChip& chip = settings.Chip();
        EXPECT_EQ(chip.Name(), expected.name);
        EXPECT_EQ(settings.GetPeripheralCount("port"), expected.ports);
        EXPECT_EQ(settings.GetPeripheralCount("usart"), 8);
        EXPECT_EQ(settings.GetPeripheralCount("fsmc"), 1);
        EXPECT_EQ(settings.GetPeripheralCount("ether"), expected.ether);
        EXPECT_EQ(settings.GetPeripheralCount("tmr"), 14);
        EXPECT_EQ(settings.GetPeripheralCount("cryp"), expected.cryp);
        EXPECT_EQ(chip.FlashLocation(), 0x08000000u);
        EXPECT_EQ(chip.FlashSize(), expected.flashSize);
        EXPECT_EQ(chip.SramLocation(), 0x20000000u);
        EXPECT_EQ(chip.SramSize(), expected.sramSize);
        EXPECT_FALSE(settings.ScriptFiles().empty());

        const auto* core = dynamic_cast<const CKOVAPavinCortexM*>(FindChild(&settings, "Core"));
        ASSERT_NE(core, nullptr);
        const auto* systick = dynamic_cast<const CKOVAPavinSystick*>(FindChild(core, "Systick"));
        ASSERT_NE(systick, nullptr);
        EXPECT_EQ(systick->Isr().interruptNumber, 15);
        EXPECT_GT(GetElementInt(FindChild(core, "CFG_INTNOMAX")), 16);
        ExpectLookups(settings, std::begin(kChipLookups), std::end(kChipLookups));
        for (const ExpectedRange& range : kClockRanges) {
            SCOPED_TRACE(range.name);
            std::int32_t lower = -1;
            std::int32_t upper = -1;
            EXPECT_TRUE(settings.GetClockRange(range.name, lower, upper));
            EXPECT_EQ(lower, range.lower);
            EXPECT_EQ(upper, range.upper);
        }

        EXPECT_FALSE(settings.GetUartCommonDriver().initFunction.empty());
        for (int channel = 0; channel < settings.GetPeripheralCount("usart"); ++channel) {
            SCOPED_TRACE(channel);
            EXPECT_EQ(settings.GetUartIsrList(channel).size(), 1u);
            ASSERT_EQ(settings.GetUartSemaphoreList(channel).size(), 2u);
            EXPECT_EQ(settings.GetUartSemaphoreList(channel)[0].name, "tx");
            EXPECT_EQ(settings.GetUartSemaphoreList(channel)[1].name, "rx");
            const CKOVAPavinElement* uart = FindChild(&settings, "USART" + std::to_string(channel + 1));
            EXPECT_FALSE(FindChild(uart, "CFG_DEVID")->ValueText().empty());
            for (Lookup lookup : kUartLookups) {
                SCOPED_TRACE(lookup.symbol);
                EXPECT_NE(FindNestedChild(uart, lookup.symbol, lookup.control), nullptr);
            }
        }

        const CKOVAPavinElement* fsmc = FindChild(&settings, "FSMC");
        for (int kind = 0; kind < kFsmcAccessModeCount; ++kind) {
            SCOPED_TRACE(kind);
            const CPavinFsmcAccMod* mode = GetFsmcAccessMode(kind, fsmc);
            ASSERT_NE(mode, nullptr);
            EXPECT_EQ(mode->EnablePreset().addset, 1);
            EXPECT_GT(mode->InitPreset().datast, 0);
            ASSERT_NE(GetFsmcMemoryTypeCombo(mode), nullptr);
            EXPECT_FALSE(GetFsmcMemoryTypeCombo(mode)->Items().empty());
        }

        const CGpioSettings& gpio = settings.GpioSettings();
        EXPECT_NE(FindNestedChild(gpio.GetPinMode(), "CFG_PIN_MODER", "IDC_CMB_MODER"), nullptr);
        EXPECT_NE(FindNestedChild(gpio.GetPinSpeed(), "CFG_PIN_OSPEEDR", "IDC_CMB_OSPEEDR"), nullptr);
        int missingPins = 0;
        for (int port = 0; port < 11; ++port) {
            SCOPED_TRACE(port);
            const CKOVAPavinElement* element = gpio.GetPort(port);
            ASSERT_EQ(element != nullptr, port < expected.ports);
            if (!element)
                continue;
            for (const char* reset : { "CFG_MODER_RESET", "CFG_OTYPER_RESET", "CFG_OSPEEDR_RESET", "CFG_PUPDR_RESET" })
                EXPECT_NE(FindChild(element, reset), nullptr) << reset;
            for (int pin = 0; pin < 16; ++pin) {
                const std::string symbol = std::string("CFG_P") + static_cast<char>('A' + port) + std::to_string(pin);
                const CKOVAPavinElement* combo = FindNestedChild(element, symbol, "IDC_CMB_AFR" + std::to_string(pin));
                ASSERT_NE(combo, nullptr) << symbol;
                ASSERT_NE(combo->AsComboBox(), nullptr) << symbol;
                EXPECT_EQ(combo->AsComboBox()->Items().size(), 16u) << symbol;
                missingPins += combo->AsComboBox()->Enabled() ? 0 : 1;
            }
        }
        EXPECT_EQ(missingPins, expected.missingPins);
        EXPECT_EQ(GetElementULong(FindChild(gpio.GetPort(0), "CFG_MODER_RESET")), 0xA8000000u);
        EXPECT_EQ(GetElementULong(FindChild(gpio.GetPort(1), "CFG_MODER_RESET")), 0x00000280u);

        const CEtherSettings& ether = settings.EtherSettings();
        EXPECT_EQ(ether.ChildCount(), static_cast<std::size_t>(expected.ether));
        for (int channel = 0; channel < expected.ether; ++channel) {
            EXPECT_FALSE(ether.GetDriver(channel).initFunction.empty());
            EXPECT_EQ(ether.GetIsrList(channel).size(), 1u);
            EXPECT_EQ(ether.GetTaskList(channel).size(), 1u);
            EXPECT_EQ(ether.GetEventFlagList(channel).size(), 1u);
            EXPECT_EQ(ether.GetMailboxList(channel).size(), 1u);
            ExpectLookups(ether, std::begin(kEtherLookups), std::end(kEtherLookups));
        }

        const CDspLogSettings& dspLog = settings.DspLogSettings();
        EXPECT_FALSE(dspLog.GetDriver().initFunction.empty());
        EXPECT_EQ(dspLog.GetNonKnlIsrList().size(), 5u);
        EXPECT_EQ(dspLog.GetValue("CFG_OBJSZ_LOG_CORE"), 32);
        EXPECT_EQ(dspLog.GetValue("CFG_OBJSZ_LOG_UNIT"), 16);
        ExpectLookups(dspLog, std::begin(kDspLogLookups), std::end(kDspLogLookups));

        const CCrypSettings& cryp = settings.CrypSettings();
        EXPECT_EQ(cryp.IsLoaded(), expected.cryp > 0);
        EXPECT_EQ(cryp.GetCryp() != nullptr, expected.cryp > 0);
        EXPECT_EQ(cryp.GetHash() != nullptr, expected.cryp > 0);
        if (cryp.GetCryp() && cryp.GetHash()) {
            EXPECT_EQ(cryp.GetCryp()->Isrs().size(), 1u);
            EXPECT_EQ(cryp.GetCryp()->DataQueues().size(), 1u);
            EXPECT_EQ(cryp.GetHash()->EventFlags().size(), 1u);
            EXPECT_EQ(cryp.GetHash()->FixedMemPools().size(), 1u);
        }
    }
}

TEST(BundledDescriptions, LoadingTheChipsInTurnKeepsNothingOfTheOneBefore)
{
    MessageBoxCapture boxes;
    CStm32HighMcuSettings settings;
    for (const char* name : { "STM32F756NG", "STM32F722ZE", "STM32F756NG", "STM32F767ZI" }) {
        SCOPED_TRACE(name);
        const std::string path = kChipDirectory + name + ".pavin";
        settings.SetChipName(name);
        ASSERT_TRUE(settings.Load(path));
        settings.LoadSubDescriptions(path);
        const bool hasCryp = std::string(name) == "STM32F756NG";
        EXPECT_EQ(settings.CrypSettings().IsLoaded(), hasCryp);
        EXPECT_EQ(settings.CrypSettings().GetCryp() != nullptr, hasCryp);
        EXPECT_EQ(settings.EtherSettings().ChildCount(), std::string(name) == "STM32F722ZE" ? 0u : 1u);
        EXPECT_EQ(settings.GpioSettings().GetPort(8) != nullptr, settings.GetPeripheralCount("port") > 8);
    }
    EXPECT_TRUE(boxes.Boxes().empty());
}
