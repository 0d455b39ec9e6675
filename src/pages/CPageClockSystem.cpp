#include "pages/CPageClockSystem.h"

#include "description/CKOVAPavinCategory.h"
#include "description/CKOVAPavinCheckBox.h"
#include "description/CKOVAPavinComboBox.h"
#include "description/CKOVAPavinRadioButton.h"
#include "description/CKOVAPavinSpinBox.h"
#include "description/ControlBinding.h"
#include "description/ValueText.h"
#include "pages/NumberText.h"
#include "pages/PageControls.h"
#include "resources/ResourceIds.h"
#include "stm32f7/description/Frequency.h"
#include "stm32f7/document/CStm32HighMcuDocument.h"
#include "stm32f7/model/CClock.h"

#include <cstddef>
#include <iterator>

namespace {

// The settings of the page, by the kind of their controls: each with its description (the parameter
// symbol and the control name in the "Clock" category) and its field of the clock model.
struct SpinSetting {
    int edit;
    int spin;
    const char* symbol;
    const char* control;
    std::int32_t CClock::*field; // null for HSE, the one 64-bit setting
};
constexpr SpinSetting kSpins[] = {
    { IDC_EDIT_HSE, IDC_SPIN_HSE, "CFG_STM32F_CLOCK_HSE", "IDC_EDIT_HSE", nullptr },
    { IDC_EDIT_PLLM, IDC_SPIN_PLLM, "CFG_STM32F_CLOCK_PLLM", "IDC_EDIT_PLLM", &CClock::pllm },
    { IDC_EDIT_PLLN, IDC_SPIN_PLLN, "CFG_STM32F_CLOCK_PLLN", "IDC_EDIT_PLLN", &CClock::plln },
};

struct ComboSetting {
    int id;
    const char* symbol;
    const char* control;
    std::int32_t CClock::*field;
    std::int32_t missing; // stored without the description or a selection
};
constexpr ComboSetting kCombos[] = {
    { IDC_CMB_HSEBYP, "CFG_STM32F_CLOCK_HSEBYP", "IDC_CMB_HSEBYP", &CClock::hsebyp, 0 },
    { IDC_CMB_PLLP, "CFG_STM32F_CLOCK_PLLP", "IDC_CMB_PLLP", &CClock::pllp, 0 },
    { IDC_CMB_PLLQ, "CFG_STM32F_CLOCK_PLLQ", "IDC_CMB_PLLQ", &CClock::pllq, 4 },
    { IDC_CMB_HPRE, "CFG_STM32F_CLOCK_HPRE", "IDC_CMB_HPRE", &CClock::hpre, 0 },
    { IDC_CMB_PPRE1, "CFG_STM32F_CLOCK_PPRE1", "IDC_CMB_PPRE1", &CClock::ppre1, 0 },
    { IDC_CMB_PPRE2, "CFG_STM32F_CLOCK_PPRE2", "IDC_CMB_PPRE2", &CClock::ppre2, 0 },
    { IDC_CMB_VOLTAGE, "CFG_STM32F_CLOCK_VOLTAGE", "IDC_CMB_VOLTAGE", &CClock::voltage, 0 },
};

// What a load does to a button without its description: a radio button is unchecked, so that its
// group shows no choice; the PLL-on check keeps its state.
enum class Undescribed { Unchecks, Keeps };
// The buttons of a field store 0, or the value of the description of the last one checked.
struct ButtonSetting {
    int id;
    const char* symbol;
    const char* control;
    std::int32_t CClock::*field;
    Undescribed undescribed;
};
constexpr ButtonSetting kButtons[] = {
    { IDC_RD_PLLSRC_HSI, "CFG_STM32F_CLOCK_PLLSRC", "IDC_RD_PLLSRC_HSI", &CClock::pllsrc, Undescribed::Unchecks },
    { IDC_RD_PLLSRC_HSE, "CFG_STM32F_CLOCK_PLLSRC", "IDC_RD_PLLSRC_HSE", &CClock::pllsrc, Undescribed::Unchecks },
    { IDC_CHK_PLLON, "CFG_STM32F_CLOCK_PLLON", "IDC_CHK_PLLON", &CClock::pllon, Undescribed::Keeps },
    { IDC_RD_SW_HSI, "CFG_STM32F_CLOCK_SW", "IDC_RD_SW_HSI", &CClock::sw, Undescribed::Unchecks },
    { IDC_RD_SW_PLL, "CFG_STM32F_CLOCK_SW", "IDC_RD_SW_PLL", &CClock::sw, Undescribed::Unchecks },
    { IDC_RD_SW_HSE, "CFG_STM32F_CLOCK_SW", "IDC_RD_SW_HSE", &CClock::sw, Undescribed::Unchecks },
};

// The derived frequencies that the page shows.
struct FrequencyText {
    int id;
    std::uint64_t CClock::*field;
};
constexpr FrequencyText kFrequencies[] = {
    { IDC_ST_PLL48CK, &CClock::pll48ck },
    { IDC_ST_SYSCLK, &CClock::sysclk },
    { IDC_ST_HCLK, &CClock::hclk },
    { IDC_ST_PCLK1, &CClock::pclk1 },
    { IDC_ST_PCLK2, &CClock::pclk2 },
};

constexpr const char* kHsi = "CFG_STM32F_CLOCK_HSI";

} // namespace

IMPLEMENT_DYNAMIC(CPageClockSystem, GUI::CKOVApPropertyPage)

BEGIN_MESSAGE_MAP(CPageClockSystem, GUI::CKOVApPropertyPage)
ON_CONTROL_RANGE(BN_CLICKED, IDC_RD_PLLSRC_HSI, IDC_RD_PLLSRC_HSE, OnBnClickedRdClockSelect)
ON_CONTROL_RANGE(BN_CLICKED, IDC_RD_SW_HSI, IDC_RD_SW_HSE, OnBnClickedRdClockSelect)
ON_CBN_SELCHANGE(IDC_CMB_PLLP, OnCbnSelchangeCmbDivider)
ON_CBN_SELCHANGE(IDC_CMB_PLLQ, OnCbnSelchangeCmbDivider)
ON_CBN_SELCHANGE(IDC_CMB_HPRE, OnCbnSelchangeCmbDivider)
ON_CBN_SELCHANGE(IDC_CMB_PPRE1, OnCbnSelchangeCmbDivider)
ON_CBN_SELCHANGE(IDC_CMB_PPRE2, OnCbnSelchangeCmbDivider)
ON_EN_CHANGE(IDC_EDIT_HSE, OnEnChangeEditHse)
ON_EN_CHANGE(IDC_EDIT_PLLM, OnEnChangeEditPllm)
ON_EN_CHANGE(IDC_EDIT_PLLN, OnEnChangeEditPlln)
ON_EN_KILLFOCUS(IDC_EDIT_HSE, OnEnKillfocusEditHse)
ON_EN_KILLFOCUS(IDC_EDIT_PLLM, OnEnKillfocusEditPllm)
ON_EN_KILLFOCUS(IDC_EDIT_PLLN, OnEnKillfocusEditPlln)
ON_BN_CLICKED(IDC_CHK_PLLON, OnBnClickedChkPllon)
END_MESSAGE_MAP()

CPageClockSystem::CPageClockSystem()
    : CKOVApPropertyPage(IDD_CLOCK_SYSTEM)
{
}

void CPageClockSystem::SetDocument(CStm32HighMcuDocument* document)
{
    m_document = document;
    const PAVIN::CKOVAPavinElement* clock = document ? PAVIN::FindChild(&document->Settings(), "Clock") : nullptr;
    m_clockCategory = clock ? clock->AsCategory() : nullptr;
}

void CPageClockSystem::DoDataExchange(CDataExchange* exchange)
{
    CKOVApPropertyPage::DoDataExchange(exchange);
    static_assert(std::size(kSpins) == SpinCount && std::size(kCombos) == ComboCount
        && std::size(kButtons) == ButtonCount && std::size(kFrequencies) == kFrequencyCount);
    DDX_Control(exchange, IDC_ST_HSI, m_hsiText);
    for (std::size_t spin = 0; spin < SpinCount; ++spin) {
        DDX_Control(exchange, kSpins[spin].edit, m_edits[spin]);
        DDX_Control(exchange, kSpins[spin].spin, m_spins[spin]);
    }
    for (std::size_t combo = 0; combo < ComboCount; ++combo)
        DDX_Control(exchange, kCombos[combo].id, m_combos[combo]);
    for (std::size_t button = 0; button < ButtonCount; ++button)
        DDX_Control(exchange, kButtons[button].id, m_buttons[button]);
    for (std::size_t text = 0; text < kFrequencyCount; ++text)
        DDX_Control(exchange, kFrequencies[text].id, m_frequencyTexts[text]);
}

BOOL CPageClockSystem::OnInitDialog()
{
    CKOVApPropertyPage::OnInitDialog();
    SetupFromDescription();
    m_setUp = true;
    LoadFromConfig();
    return TRUE;
}

BOOL CPageClockSystem::OnSetActive()
{
    LoadFromConfig();
    return CKOVApPropertyPage::OnSetActive();
}

BOOL CPageClockSystem::OnKillActive()
{
    SaveToConfig();
    return CKOVApPropertyPage::OnKillActive();
}

const PAVIN::CKOVAPavinSpinBox* CPageClockSystem::SpinDescription(Spin spin) const
{
    return PAVIN::FindSpinBox(m_clockCategory, kSpins[spin].symbol, kSpins[spin].control);
}

const PAVIN::CKOVAPavinComboBox* CPageClockSystem::ComboDescription(Combo combo) const
{
    return PAVIN::FindComboBox(m_clockCategory, kCombos[combo].symbol, kCombos[combo].control);
}

const PAVIN::CKOVAPavinElement* CPageClockSystem::ButtonDescription(Button button) const
{
    const ButtonSetting& setting = kButtons[button];
    if (const PAVIN::CKOVAPavinElement* radio
        = PAVIN::FindRadioButton(m_clockCategory, setting.symbol, setting.control))
        return radio;
    return PAVIN::FindCheckBox(m_clockCategory, setting.symbol, setting.control);
}

void CPageClockSystem::SetupFromDescription()
{
    std::int32_t lower = 0;
    std::int32_t upper = 0;
    if (m_document && m_document->Settings().GetClockRange(kHsi, lower, upper))
        m_hsiText.SetWindowText(Int64ToString(upper).c_str());
    for (std::size_t spin = 0; spin < SpinCount; ++spin) {
        if (const auto* description = SpinDescription(static_cast<Spin>(spin)))
            PAVIN::BindSpinBox(&m_spins[spin], *description, &m_edits[spin]);
    }
    for (std::size_t combo = 0; combo < ComboCount; ++combo) {
        if (const auto* description = ComboDescription(static_cast<Combo>(combo)))
            PAVIN::BindComboBox(&m_combos[combo], *description, PAVIN::ItemData::Without);
    }
    for (std::size_t button = 0; button < ButtonCount; ++button) {
        const ButtonSetting& setting = kButtons[button];
        if (const auto* radio = PAVIN::FindRadioButton(m_clockCategory, setting.symbol, setting.control))
            PAVIN::BindCheckBox(&m_buttons[button], *radio);
        else if (const auto* check = PAVIN::FindCheckBox(m_clockCategory, setting.symbol, setting.control))
            PAVIN::BindCheckBox(&m_buttons[button], *check);
    }
}

void CPageClockSystem::LoadFromConfig()
{
    if (!IsInitialized() || !m_document)
        return;
    const CClock& clock = m_document->Configs().clock;
    m_edits[Hse].SetWindowText(UInt64ToString(clock.hse).c_str());
    for (std::size_t spin = 0; spin < SpinCount; ++spin) {
        if (kSpins[spin].field)
            m_edits[spin].SetWindowText(IntToString(clock.*kSpins[spin].field).c_str());
    }
    for (std::size_t combo = 0; combo < ComboCount; ++combo) {
        const auto value = static_cast<std::uint32_t>(clock.*kCombos[combo].field);
        SelectByData(m_combos[combo], ComboDescription(static_cast<Combo>(combo)), value);
    }
    for (std::size_t button = 0; button < ButtonCount; ++button) {
        const PAVIN::CKOVAPavinElement* description = ButtonDescription(static_cast<Button>(button));
        if (description || kButtons[button].undescribed == Undescribed::Unchecks) {
            const bool chosen = description && PAVIN::GetElementInt(description) == clock.*kButtons[button].field;
            m_buttons[button].SetCheck(chosen ? BST_CHECKED : BST_UNCHECKED);
        }
    }
    UpdateEnables();
    UpdateFrequencies();
}

void CPageClockSystem::SaveToConfig()
{
    if (!IsInitialized() || !m_document)
        return;
    UpdateFrequencies();
    CClock& clock = m_document->Configs().clock;
    clock.hse = StringToUInt64(TrimmedText(m_edits[Hse]));
    for (std::size_t spin = 0; spin < SpinCount; ++spin) {
        if (kSpins[spin].field)
            clock.*kSpins[spin].field = ReadInt(m_edits[spin]);
    }
    for (std::size_t combo = 0; combo < ComboCount; ++combo) {
        const ComboSetting& setting = kCombos[combo];
        clock.*setting.field
            = SelectedValue(m_combos[combo], ComboDescription(static_cast<Combo>(combo))).value_or(setting.missing);
    }
    for (const ButtonSetting& setting : kButtons)
        clock.*setting.field = 0;
    for (std::size_t button = 0; button < ButtonCount; ++button) {
        if (!Checked(static_cast<Button>(button)))
            continue;
        const PAVIN::CKOVAPavinElement* description = ButtonDescription(static_cast<Button>(button));
        clock.*kButtons[button].field = description ? PAVIN::GetElementInt(description) : 0;
    }
}

void CPageClockSystem::UpdateEnables()
{
    if (!IsInitialized())
        return;
    EnablePll(Checked(PllOn) ? TRUE : FALSE);
}

void CPageClockSystem::EnablePll(BOOL enable)
{
    for (Spin spin : { PllM, PllN }) {
        m_edits[spin].EnableWindow(enable);
        m_spins[spin].EnableWindow(enable);
    }
    m_combos[PllP].EnableWindow(enable);
    m_combos[PllQ].EnableWindow(enable);
}

void CPageClockSystem::UpdateFrequencies()
{
    if (!m_document)
        return;
    CClock& clock = m_document->Configs().clock;
    const std::uint64_t hsi = m_document->Settings().ClockUpperBound(kHsi).value_or(0);
    CString text;
    m_edits[Hse].GetWindowText(text);
    const std::uint64_t hse = StringToUInt64(text.Str());
    std::uint64_t source = 0;
    if (Checked(SourceHsi))
        source = hsi;
    else if (Checked(SourceHse))
        source = hse;
    clock.pllInput = DivideFrequency(source, ReadInt(m_edits[PllM]));
    const std::int32_t n = ReadInt(m_edits[PllN]);
    const std::int32_t p = ReadSelectedText(m_combos[PllP]);
    // Without an input, N or P the PLL gives nothing, PLL48CK neither.
    clock.vco = clock.pllInput != 0 && n != 0 && p != 0 ? SignWidened(n) * clock.pllInput : 0;
    clock.pllOutput = DivideFrequency(clock.vco, p);
    clock.pll48ck = DivideFrequency(clock.vco, ReadSelectedText(m_combos[PllQ]));
    if (Checked(SwitchHsi))
        clock.sysclk = hsi;
    else if (Checked(SwitchPll))
        clock.sysclk = clock.pllOutput;
    else if (Checked(SwitchHse))
        clock.sysclk = hse;
    else
        clock.sysclk = 0;
    clock.hclk = DivideFrequency(clock.sysclk, ReadSelectedText(m_combos[AhbPrescaler]));
    clock.pclk1 = DivideFrequency(clock.hclk, ReadSelectedText(m_combos[Apb1Prescaler]));
    clock.pclk2 = DivideFrequency(clock.hclk, ReadSelectedText(m_combos[Apb2Prescaler]));
    for (std::size_t frequency = 0; frequency < kFrequencyCount; ++frequency)
        m_frequencyTexts[frequency].SetWindowText(UInt64ToString(clock.*kFrequencies[frequency].field).c_str());
}

void CPageClockSystem::OnBnClickedRdClockSelect(UINT)
{
    if (IsReady())
        UpdateFrequencies();
}

void CPageClockSystem::OnCbnSelchangeCmbDivider()
{
    if (IsReady())
        UpdateFrequencies();
}

void CPageClockSystem::ChangedEdit(Spin spin)
{
    CString text;
    m_edits[spin].GetWindowText(text);
    if (IsReady() && !text.Str().empty())
        UpdateFrequencies();
}

void CPageClockSystem::OnEnChangeEditHse() { ChangedEdit(Hse); }

void CPageClockSystem::OnEnChangeEditPllm() { ChangedEdit(PllM); }

void CPageClockSystem::OnEnChangeEditPlln() { ChangedEdit(PllN); }

void CPageClockSystem::Normalize(Spin spin)
{
    if (!IsReady())
        return;
    if (const auto* description = SpinDescription(spin))
        PAVIN::NormalizeSpinText(&m_edits[spin], *description);
}

void CPageClockSystem::OnEnKillfocusEditHse() { Normalize(Hse); }

void CPageClockSystem::OnEnKillfocusEditPllm() { Normalize(PllM); }

void CPageClockSystem::OnEnKillfocusEditPlln() { Normalize(PllN); }

void CPageClockSystem::OnBnClickedChkPllon() { EnablePll(Checked(PllOn) ? TRUE : FALSE); }
