#include "pages/CGpioView.h"

#include "description/CKOVAPavinComboBox.h"
#include "description/ControlBinding.h"
#include "pages/ChipDocument.h"
#include "pages/PageControls.h"
#include "platform/CString.h"
#include "resources/ResourceIds.h"
#include "stm32f7/document/CStm32HighMcuDocument.h"

#include <cstdio>

namespace {

constexpr std::uint32_t kPortModeAlternate = 2;
constexpr std::uint32_t kPortModeOutput = 1;

std::uint32_t Field(std::uint32_t word, unsigned shift, std::uint32_t mask) { return (word >> shift) & mask; }

void SetField(std::uint32_t& word, unsigned shift, std::uint32_t mask, std::uint32_t value)
{
    word = (word & ~(mask << shift)) | ((value & mask) << shift);
}

// The pin's mode value: port mode times 32, plus output type times 16, plus pull.
std::uint32_t PinModeValue(const CGpioCtrl& gpio, std::size_t port, int pin)
{
    const auto shift = static_cast<unsigned>(2 * pin);
    return Field(gpio.moder[port], shift, 3) * 32 + Field(gpio.otyper[port], static_cast<unsigned>(pin), 1) * 16
        + Field(gpio.pupdr[port], shift, 3);
}

} // namespace

IMPLEMENT_DYNCREATE(CGpioView, GUI::CKOVApFormView)

BEGIN_MESSAGE_MAP(CGpioView, GUI::CKOVApFormView)
ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_CMB_MODER0, IDC_CMB_MODER15, OnCbnSelchangeCmbModer)
END_MESSAGE_MAP()

CGpioView::CGpioView()
    : CKOVApFormView(IDD_GPIO)
{
}

void CGpioView::DoDataExchange(CDataExchange* exchange)
{
    CKOVApFormView::DoDataExchange(exchange);
    for (int pin = 0; pin < kPinCount; ++pin)
        DDX_Control(exchange, IDC_CMB_MODER0 + pin, m_modeCombos[static_cast<std::size_t>(pin)]);
    for (int pin = 0; pin < kPinCount; ++pin)
        DDX_Control(exchange, IDC_CMB_AFR0 + pin, m_functionCombos[static_cast<std::size_t>(pin)]);
    for (int pin = 0; pin < kPinCount; ++pin)
        DDX_Control(exchange, IDC_CMB_OSPEEDR0 + pin, m_speedCombos[static_cast<std::size_t>(pin)]);
    for (int radio = 0; radio < 2 * kPinCount; ++radio)
        DDX_Control(exchange, IDC_RD_PIN0_LOW + radio, m_valueRadios[static_cast<std::size_t>(radio)]);
}

void CGpioView::OnInitialUpdate()
{
    CKOVApFormView::OnInitialUpdate();
    SetupFromDescription();
    LoadFromConfig();
}

void CGpioView::Attach(const FormContext* context)
{
    CKOVApFormView::Attach(context);
    m_portIndex = context ? context->instance : 0;
    m_modeElement = m_speedElement = m_portElement = nullptr;
    if (CStm32HighMcuDocument* document = ChipDocument(*this)) {
        const CGpioSettings& gpio = document->Settings().GpioSettings();
        m_modeElement = gpio.GetPinMode();
        m_speedElement = gpio.GetPinSpeed();
        m_portElement = gpio.GetPort(m_portIndex);
    }
}

bool CGpioView::HasPort() const
{
    return ChipDocument(*this) && m_portIndex >= 0 && static_cast<std::size_t>(m_portIndex) < CGpioCtrl::kPortCount;
}

const PAVIN::CKOVAPavinComboBox* CGpioView::ModeDescription() const
{
    return PAVIN::FindComboBox(m_modeElement, "CFG_PIN_MODER", "IDC_CMB_MODER");
}

const PAVIN::CKOVAPavinComboBox* CGpioView::SpeedDescription() const
{
    return PAVIN::FindComboBox(m_speedElement, "CFG_PIN_OSPEEDR", "IDC_CMB_OSPEEDR");
}

const PAVIN::CKOVAPavinComboBox* CGpioView::FunctionDescription(int pin) const
{
    char symbol[16];
    char control[24];
    std::snprintf(symbol, sizeof symbol, "CFG_P%c%d", 'A' + m_portIndex, pin);
    std::snprintf(control, sizeof control, "IDC_CMB_AFR%d", pin);
    return PAVIN::FindComboBox(m_portElement, symbol, control);
}

void CGpioView::SetupFromDescription()
{
    const auto* mode = ModeDescription();
    const auto* speed = SpeedDescription();
    for (int pin = 0; pin < kPinCount; ++pin) {
        const auto index = static_cast<std::size_t>(pin);
        CString label;
        label.Format("%d:", pin);
        if (CWnd* row = GetDlgItem(IDC_ST_PIN0 + pin))
            row->SetWindowText(label);
        std::uint32_t modeValue = 0;
        std::uint32_t speedValue = 0;
        if (HasPort()) {
            const CGpioCtrl& gpio = ChipDocument(*this)->Configs().gpio;
            const auto port = static_cast<std::size_t>(m_portIndex);
            modeValue = PinModeValue(gpio, port, pin);
            speedValue = Field(gpio.ospeedr[port], static_cast<unsigned>(2 * pin), 3);
        }
        if (mode) {
            PAVIN::BindComboBox(&m_modeCombos[index], *mode, PAVIN::ItemData::Without);
            SelectByData(m_modeCombos[index], mode, modeValue);
        }
        if (const auto* function = FunctionDescription(pin))
            PAVIN::BindComboBox(&m_functionCombos[index], *function, PAVIN::ItemData::Without);
        if (speed) {
            PAVIN::BindComboBox(&m_speedCombos[index], *speed, PAVIN::ItemData::Without);
            SelectByData(m_speedCombos[index], speed, speedValue);
        }
        m_valueRadios[2 * index].SetCheck(BST_CHECKED);
        m_valueRadios[2 * index + 1].SetCheck(BST_UNCHECKED);
    }
}

void CGpioView::SelectPin(int pin)
{
    const CGpioCtrl& gpio = ChipDocument(*this)->Configs().gpio;
    const auto port = static_cast<std::size_t>(m_portIndex);
    const auto index = static_cast<std::size_t>(pin);
    const auto shift = static_cast<unsigned>(2 * pin);
    std::uint32_t mode = PinModeValue(gpio, port, pin);
    std::uint32_t function = pin < 8 ? Field(gpio.afrl[port], static_cast<unsigned>(4 * pin), 0xF)
                                     : Field(gpio.afrh[port], static_cast<unsigned>(4 * (pin - 8)), 0xF);
    SelectByData(m_modeCombos[index], ModeDescription(), mode);
    SelectByData(m_functionCombos[index], FunctionDescription(pin), function);
    SelectByData(m_speedCombos[index], SpeedDescription(), Field(gpio.ospeedr[port], shift, 3));
    bool high = Field(gpio.odr[port], static_cast<unsigned>(pin), 1) != 0;
    m_valueRadios[2 * index].SetCheck(high ? BST_UNCHECKED : BST_CHECKED);
    m_valueRadios[2 * index + 1].SetCheck(high ? BST_CHECKED : BST_UNCHECKED);
}

void CGpioView::LoadFromConfig()
{
    if (HasPort()) {
        for (int pin = 0; pin < kPinCount; ++pin)
            SelectPin(pin);
    }
    UpdateEnables();
}

void CGpioView::SaveToConfig()
{
    if (!HasPort())
        return;
    CGpioCtrl& gpio = ChipDocument(*this)->Configs().gpio;
    const auto port = static_cast<std::size_t>(m_portIndex);
    const auto* mode = ModeDescription();
    const auto* speed = SpeedDescription();
    for (int pin = 0; pin < kPinCount; ++pin) {
        const auto index = static_cast<std::size_t>(pin);
        const auto shift = static_cast<unsigned>(2 * pin);
        // A combo without a selection or its description keeps its bits.
        if (std::optional<std::int32_t> value = SelectedValue(m_modeCombos[index], mode)) {
            auto v = static_cast<std::uint32_t>(*value);
            SetField(gpio.moder[port], shift, 3, (v / 32) % 4);
            SetField(gpio.otyper[port], static_cast<unsigned>(pin), 1, (v / 16) % 2);
            SetField(gpio.pupdr[port], shift, 3, v % 4);
        }
        const auto* function = FunctionDescription(pin);
        if (std::optional<std::int32_t> value = SelectedValue(m_functionCombos[index], function)) {
            if (pin < 8)
                SetField(gpio.afrl[port], static_cast<unsigned>(4 * pin), 0xF, static_cast<std::uint32_t>(*value));
            else
                SetField(
                    gpio.afrh[port], static_cast<unsigned>(4 * (pin - 8)), 0xF, static_cast<std::uint32_t>(*value));
        }
        if (std::optional<std::int32_t> value = SelectedValue(m_speedCombos[index], speed))
            SetField(gpio.ospeedr[port], shift, 3, static_cast<std::uint32_t>(*value));
        SetField(gpio.odr[port], static_cast<unsigned>(pin), 1,
            m_valueRadios[2 * index + 1].GetCheck() == BST_CHECKED ? 1 : 0);
    }
}

void CGpioView::UpdatePinEnables(int pin)
{
    if (pin < 0 || pin >= kPinCount)
        return;
    const auto index = static_cast<std::size_t>(pin);
    const auto* function = FunctionDescription(pin);
    const bool usable = function && function->Enabled();
    const auto mode = static_cast<std::uint32_t>(SelectedValue(m_modeCombos[index], ModeDescription()).value_or(0));
    const std::uint32_t portMode = (mode / 32) % 4;
    m_modeCombos[index].EnableWindow(usable ? TRUE : FALSE);
    m_functionCombos[index].EnableWindow(usable && portMode == kPortModeAlternate ? TRUE : FALSE);
    m_speedCombos[index].EnableWindow(
        usable && (portMode == kPortModeOutput || portMode == kPortModeAlternate) ? TRUE : FALSE);
    BOOL radios = usable && portMode == kPortModeOutput ? TRUE : FALSE;
    m_valueRadios[2 * index].EnableWindow(radios);
    m_valueRadios[2 * index + 1].EnableWindow(radios);
}

void CGpioView::UpdateEnables()
{
    for (int pin = 0; pin < kPinCount; ++pin)
        UpdatePinEnables(pin);
}

void CGpioView::OnCbnSelchangeCmbModer(UINT id) { UpdatePinEnables(static_cast<int>(id) - IDC_CMB_MODER0); }
