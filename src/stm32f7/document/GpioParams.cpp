// The GPIO provider: the ports' register image, their reset words and which pins the package has.
// The index holds the port (0 for A) in bits 8 to 15 and the pin in bits 0 to 7.
#include "stm32f7/document/CStm32HighMcuDocument.h"

#include "description/CKOVAPavinComboBox.h"
#include "description/ValueText.h"
#include "stm32f7/document/ParamProvider.h"
#include "stm32f7/document/ParamTable.h"

#include <optional>
#include <string>

namespace {

constexpr std::int32_t kPinCount = 16;

struct GpioSource {
    const CStm32HighMcuConfigs& configs;
    const CStm32HighMcuSettings& settings;
    std::int32_t index;

    std::int32_t PortNumber() const { return (index >> 8) & 0xFF; }
    std::int32_t PinNumber() const { return index & 0xFF; }
    // The port of the index; empty past K.
    std::optional<std::size_t> Port() const
    {
        if (PortNumber() >= static_cast<std::int32_t>(CGpioCtrl::kPortCount))
            return std::nullopt;
        return static_cast<std::size_t>(PortNumber());
    }
    char PortLetter() const { return static_cast<char>('A' + PortNumber()); }
    // The description element of the port; null when absent.
    const PAVIN::CKOVAPavinElement* PortElement() const
    {
        return Port() ? settings.GpioSettings().GetPort(PortNumber()) : nullptr;
    }
};

using Answer = const ParamAnswer&;
using Source = const GpioSource&;

// Whether the pin has an alternate-function combo box that is enabled; unanswered for a port or
// pin past the last.
bool AnswerExists(Source s, Answer a)
{
    if (!s.Port() || s.PinNumber() >= kPinCount)
        return false;
    const std::string pin = std::to_string(s.PinNumber());
    const PAVIN::CKOVAPavinElement* control
        = PAVIN::FindNestedChild(s.PortElement(), std::string("CFG_P") + s.PortLetter() + pin, "IDC_CMB_AFR" + pin);
    const PAVIN::CKOVAPavinComboBox* combo = control ? control->AsComboBox() : nullptr;
    return a.Flag(combo && combo->Enabled());
}

// The number of the port element's reset-word child; unanswered when either is absent.
bool AnswerResetWord(Source s, Answer a, const char* child)
{
    const PAVIN::CKOVAPavinElement* word = PAVIN::FindChild(s.PortElement(), child);
    return word && a.Unsigned(PAVIN::GetElementULong(word));
}

template <CGpioCtrl::Words CGpioCtrl::*Register> bool AnswerWord(Source s, Answer a)
{
    return s.Port() && a.Unsigned((s.configs.gpio.*Register)[*s.Port()]);
}

const ParamRow<GpioSource> kGpioRows[] = {
    { "CFG_STM32F_GPIO_COUNT", nullptr,
        [](Source s, Answer a) { return a.Integer(s.settings.GetPeripheralCount("port")); } },
    { "CFG_STM32F_GPIO_EXIST", nullptr, AnswerExists },
    { "CFG_STM32F_GPIO_RESET_MODER", nullptr,
        [](Source s, Answer a) { return AnswerResetWord(s, a, "CFG_MODER_RESET"); } },
    { "CFG_STM32F_GPIO_RESET_OTYPER", nullptr,
        [](Source s, Answer a) { return AnswerResetWord(s, a, "CFG_OTYPER_RESET"); } },
    { "CFG_STM32F_GPIO_RESET_OSPEEDR", nullptr,
        [](Source s, Answer a) { return AnswerResetWord(s, a, "CFG_OSPEEDR_RESET"); } },
    { "CFG_STM32F_GPIO_RESET_PUPDR", nullptr,
        [](Source s, Answer a) { return AnswerResetWord(s, a, "CFG_PUPDR_RESET"); } },
    { "CFG_STM32F_GPIO_MODER", nullptr, AnswerWord<&CGpioCtrl::moder> },
    { "CFG_STM32F_GPIO_OTYPER", nullptr, AnswerWord<&CGpioCtrl::otyper> },
    { "CFG_STM32F_GPIO_OSPEEDR", nullptr, AnswerWord<&CGpioCtrl::ospeedr> },
    { "CFG_STM32F_GPIO_PUPDR", nullptr, AnswerWord<&CGpioCtrl::pupdr> },
    { "CFG_STM32F_GPIO_ODR", nullptr, AnswerWord<&CGpioCtrl::odr> },
    { "CFG_STM32F_GPIO_AFRL", nullptr, AnswerWord<&CGpioCtrl::afrl> },
    { "CFG_STM32F_GPIO_AFRH", nullptr, AnswerWord<&CGpioCtrl::afrh> },
};

} // namespace

const ParamProvider kGpioParams { ParamRowNamesOf<kGpioRows>, &CStm32HighMcuDocument::GetGpioParam };

bool CStm32HighMcuDocument::GetGpioParam(std::size_t row, std::int32_t index, const ParamAnswer& answer)
{
    return AnswerRow(kGpioRows, row, GpioSource { m_configs, m_settings, index }, answer);
}
