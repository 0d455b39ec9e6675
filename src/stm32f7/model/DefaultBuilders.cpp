// The default settings of the chip description: the initial states of the controls that its
// categories describe, read into the device records.
#include "stm32f7/description/CStm32HighMcuSettings.h"

#include "description/CKOVAPavinCategory.h"
#include "description/CKOVAPavinSystick.h"
#include "description/CKOVAPavinUart.h"
#include "description/ValueText.h"
#include "stm32f7/description/CPavinFsmc.h"
#include "stm32f7/model/CClock.h"
#include "stm32f7/model/CDspLog.h"
#include "stm32f7/model/CEthernet.h"
#include "stm32f7/model/CFsmc.h"
#include "stm32f7/model/CGpioCtrl.h"
#include "stm32f7/model/CUart.h"
#include "stm32f7/model/ControlDefaults.h"

#include <optional>

namespace {

using PAVIN::CKOVAPavinElement;
using PAVIN::FindNestedChild;

// A parameter that carries its controls as children, or a leaf that carries a value text.
const CKOVAPavinElement* ParameterWithControls(const CKOVAPavinElement* category, const char* symbol)
{
    const CKOVAPavinElement* parameter = PAVIN::FindChild(category, symbol);
    return parameter && parameter->ChildCount() > 0 ? parameter : nullptr;
}

const CKOVAPavinElement* LeafParameter(const CKOVAPavinElement* category, const char* symbol)
{
    const CKOVAPavinElement* parameter = PAVIN::FindChild(category, symbol);
    return parameter && parameter->ChildCount() == 0 ? parameter : nullptr;
}

const CKOVAPavinElement* CategoryChild(const CKOVAPavinElement& root, const char* name)
{
    const CKOVAPavinElement* child = root.Child(name);
    return child && child->AsCategory() ? child : nullptr;
}

enum class Control { Spin, Combo };

// A setting whose default is a spin position or a combo box's item data.
template <typename Record> struct DescribedInteger {
    const char* symbol;
    const char* control;
    Control kind;
    std::int32_t Record::*field;
};

constexpr DescribedInteger<CClock> kClockControls[] = {
    { "CFG_STM32F_CLOCK_HSEBYP", "IDC_CMB_HSEBYP", Control::Combo, &CClock::hsebyp },
    { "CFG_STM32F_CLOCK_PLLM", "IDC_EDIT_PLLM", Control::Spin, &CClock::pllm },
    { "CFG_STM32F_CLOCK_PLLN", "IDC_EDIT_PLLN", Control::Spin, &CClock::plln },
    { "CFG_STM32F_CLOCK_PLLP", "IDC_CMB_PLLP", Control::Combo, &CClock::pllp },
    { "CFG_STM32F_CLOCK_PLLQ", "IDC_CMB_PLLQ", Control::Combo, &CClock::pllq },
    { "CFG_STM32F_CLOCK_HPRE", "IDC_CMB_HPRE", Control::Combo, &CClock::hpre },
    { "CFG_STM32F_CLOCK_PPRE1", "IDC_CMB_PPRE1", Control::Combo, &CClock::ppre1 },
    { "CFG_STM32F_CLOCK_PPRE2", "IDC_CMB_PPRE2", Control::Combo, &CClock::ppre2 },
    { "CFG_STM32F_CLOCK_VOLTAGE", "IDC_CMB_VOLTAGE", Control::Combo, &CClock::voltage },
};

constexpr DescribedInteger<CUart> kUartSpins[] = {
    { "CFG_INTLVL", "IDC_ED_INTLVL", Control::Spin, &CUart::intlvl },
    { "CFG_BUFSZ_TX", "IDC_ED_BUFSZ_TX", Control::Spin, &CUart::txbufsz },
    { "CFG_BUFSZ_RX", "IDC_ED_BUFSZ_RX", Control::Spin, &CUart::rxbufsz },
    { "CFG_XOFF_LVL", "IDC_ED_XOFF_LVL", Control::Spin, &CUart::xoff },
    { "CFG_XON_LVL", "IDC_ED_XON_LVL", Control::Spin, &CUart::xon },
};

constexpr DescribedInteger<FsmcBank> kBankControls[] = {
    { "CFG_STM32F_FSMC_ACCMOD", "IDC_CMB_ACCMOD", Control::Combo, &FsmcBank::accmod },
    { "CFG_STM32F_FSMC_WAIT", "IDC_CMB_WAIT", Control::Combo, &FsmcBank::wait },
    { "CFG_STM32F_FSMC_MWID", "IDC_CMB_MWID", Control::Combo, &FsmcBank::mwid },
    { "CFG_STM32F_FSMC_MTYP", "IDC_CMB_MTYP", Control::Combo, &FsmcBank::mtyp },
    { "CFG_STM32F_FSMC_ADDSET", "IDC_ED_ADDSET", Control::Spin, &FsmcBank::addset },
    { "CFG_STM32F_FSMC_DATAST", "IDC_ED_DATAST", Control::Spin, &FsmcBank::datast },
    { "CFG_STM32F_FSMC_ADDHLD", "IDC_ED_ADDHLD", Control::Spin, &FsmcBank::addhld },
    { "CFG_STM32F_FSMC_BUSTURN", "IDC_ED_BUSTURN", Control::Spin, &FsmcBank::busturn },
    { "CFG_STM32F_FSMC_EXTADDSET", "IDC_ED_EXTADDSET", Control::Spin, &FsmcBank::extaddset },
    { "CFG_STM32F_FSMC_EXTDATAST", "IDC_ED_EXTDATAST", Control::Spin, &FsmcBank::extdatast },
    { "CFG_STM32F_FSMC_EXTADDHLD", "IDC_ED_EXTADDHLD", Control::Spin, &FsmcBank::extaddhld },
    { "CFG_STM32F_FSMC_EXTBUSTURN", "IDC_ED_EXTBUSTURN", Control::Spin, &FsmcBank::extbusturn },
};

// Takes each described setting of the table that the category describes.
template <typename Record, std::size_t Count>
void TakeDescribed(Record& record, const DescribedInteger<Record> (&settings)[Count], const CKOVAPavinElement* category)
{
    for (const DescribedInteger<Record>& setting : settings) {
        const CKOVAPavinElement* control = FindNestedChild(category, setting.symbol, setting.control);
        TakeValue(
            record.*setting.field, setting.kind == Control::Combo ? SelectedItemData(control) : SpinPosition(control));
    }
}

} // namespace

CPU::Balvony::CKOVACpuCortexM CStm32HighMcuSettings::MakeDefaultCore() const
{
    CPU::Balvony::CKOVACpuCortexM core;
    const CKOVAPavinElement* category = CategoryChild(*this, "Core");
    if (!category)
        return core;
    if (const CKOVAPavinElement* preemption = ParameterWithControls(category, "CFG_PREEMPTION"))
        TakeValue(core.priorityBits, SpinPosition(preemption->Child("IDC_ED_PREEMP_BIT")));
    if (const CKOVAPavinElement* sleep = ParameterWithControls(category, "CFG_SLEEP_MODE"))
        TakeValue(core.sleepMode, CheckedState(sleep->Child("IDC_CHK_SLEEP")));
    if (const CKOVAPavinElement* maximum = LeafParameter(category, "CFG_INTNOMAX"))
        core.maxInterruptNumber = static_cast<std::int32_t>(PAVIN::GetIntValue(maximum));
    if (const auto* systick = dynamic_cast<const PAVIN::CKOVAPavinSystick*>(category->Child("Systick"))) {
        TakeValue(core.systickLevel, SpinPosition(FindNestedChild(systick, "CFG_SYSTICK_INTLVL", "IDC_ED_INTLVL")));
        core.systickIsr.Assign(systick->Isr());
        core.systickDriver.Assign(systick->Driver());
    }
    return core;
}

CClock CStm32HighMcuSettings::MakeDefaultClock() const
{
    CClock clock;
    const CKOVAPavinElement* category = CategoryChild(*this, "Clock");
    if (!category)
        return clock;
    TakeValue(clock.hse, SpinPosition(FindNestedChild(category, "CFG_STM32F_CLOCK_HSE", "IDC_EDIT_HSE")));
    if (const std::optional<std::uint64_t> hsi = ClockUpperBound("CFG_STM32F_CLOCK_HSI"))
        clock.hsi = *hsi;
    TakeDescribed(clock, kClockControls, category);
    if (const CKOVAPavinElement* source = category->Child("CFG_STM32F_CLOCK_PLLSRC"))
        clock.pllsrc = RadioGroupValue(source, { "IDC_RD_PLLSRC_HSI", "IDC_RD_PLLSRC_HSE" });
    clock.pllon = CheckedData(FindNestedChild(category, "CFG_STM32F_CLOCK_PLLON", "IDC_CHK_PLLON")).value_or(0);
    if (const CKOVAPavinElement* source = category->Child("CFG_STM32F_CLOCK_SW"))
        clock.sw = RadioGroupValue(source, { "IDC_RD_SW_HSI", "IDC_RD_SW_HSE", "IDC_RD_SW_PLL" });
    return clock;
}

CUart CStm32HighMcuSettings::MakeDefaultUart(int channel) const
{
    CUart uart;
    if (channel < 0 || channel >= GetPeripheralCount("usart"))
        return uart;
    const auto* category = dynamic_cast<const PAVIN::CKOVAPavinUart*>(Child("USART" + std::to_string(channel + 1)));
    if (!category)
        return uart;
    uart.use = CheckedState(FindNestedChild(category, "CFG_UART_USE", "IDC_CHK_USE")).value_or(false);
    if (const CKOVAPavinElement* deviceId = category->Child("CFG_DEVID"))
        uart.deviceId = deviceId->ValueText();
    TakeDescribed(uart, kUartSpins, category);
    uart.hardflow = CheckedState(FindNestedChild(category, "CFG_HARDFLOW", "IDC_CHK_HARDFLOW")).value_or(false);
    return uart;
}

FsmcBank CStm32HighMcuSettings::MakeDefaultFsmcBank() const
{
    FsmcBank bank;
    const auto* category = dynamic_cast<const PAVIN::CPavinFsmc*>(Child("FSMC"));
    if (!category)
        return bank;
    TakeValue(bank.use, CheckedState(FindNestedChild(category, "CFG_STM32F_FSMC_USE", "IDC_CHK_USE")));
    TakeDescribed(bank, kBankControls, category);
    TakeValue(bank.faccen, CheckedData(FindNestedChild(category, "CFG_STM32F_FSMC_FACCEN", "IDC_CHK_FACCEN")));
    return bank;
}

CEthernet CStm32HighMcuSettings::MakeDefaultEthernet(int channel) const
{
    return CEthernet::LoadDefaults(EtherSettings(), channel);
}

CGpioCtrl CStm32HighMcuSettings::MakeDefaultGpio() const { return CGpioCtrl::LoadDefaults(GpioSettings()); }

CDspLog CStm32HighMcuSettings::MakeDefaultDspLog(std::int32_t timerCount) const
{
    return CDspLog::LoadDefaults(DspLogSettings(), timerCount);
}
