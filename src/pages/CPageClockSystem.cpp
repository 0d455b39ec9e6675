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
#include "stm32f7/document/CStm32HighMcuDocument.h"

namespace {

constexpr const char* kHse = "CFG_STM32F_CLOCK_HSE";
constexpr const char* kHseControl = "IDC_EDIT_HSE";
constexpr const char* kPllm = "CFG_STM32F_CLOCK_PLLM";
constexpr const char* kPllmControl = "IDC_EDIT_PLLM";
constexpr const char* kPlln = "CFG_STM32F_CLOCK_PLLN";
constexpr const char* kPllnControl = "IDC_EDIT_PLLN";
constexpr const char* kPllSource = "CFG_STM32F_CLOCK_PLLSRC";
constexpr const char* kSwitch = "CFG_STM32F_CLOCK_SW";
constexpr const char* kPllOnSymbol = "CFG_STM32F_CLOCK_PLLON";
constexpr const char* kPllOnControl = "IDC_CHK_PLLON";

// A 32-bit input widened with its sign, as the frequencies are unsigned 64-bit.
std::uint64_t Widen(std::int32_t value) { return static_cast<std::uint64_t>(static_cast<std::int64_t>(value)); }

std::uint64_t Quotient(std::uint64_t dividend, std::uint64_t divisor)
{
    return dividend != 0 && divisor != 0 ? dividend / divisor : 0;
}

void SetFrequencyText(CStatic& text, std::uint64_t frequency) { text.SetWindowText(UInt64ToString(frequency).c_str()); }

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
    DDX_Control(exchange, IDC_ST_HSI, m_hsiText);
    DDX_Control(exchange, IDC_EDIT_HSE, m_hseEdit);
    DDX_Control(exchange, IDC_SPIN_HSE, m_hseSpin);
    DDX_Control(exchange, IDC_CMB_HSEBYP, m_hseBypass);
    DDX_Control(exchange, IDC_EDIT_PLLM, m_mEdit);
    DDX_Control(exchange, IDC_SPIN_PLLM, m_mSpin);
    DDX_Control(exchange, IDC_EDIT_PLLN, m_nEdit);
    DDX_Control(exchange, IDC_SPIN_PLLN, m_nSpin);
    DDX_Control(exchange, IDC_CMB_PLLP, m_pDivider);
    DDX_Control(exchange, IDC_CMB_PLLQ, m_qDivider);
    DDX_Control(exchange, IDC_CHK_PLLON, m_pllOn);
    DDX_Control(exchange, IDC_CMB_HPRE, m_ahbPrescaler);
    DDX_Control(exchange, IDC_CMB_PPRE1, m_apb1Prescaler);
    DDX_Control(exchange, IDC_CMB_PPRE2, m_apb2Prescaler);
    DDX_Control(exchange, IDC_ST_PLL48CK, m_pll48ckText);
    DDX_Control(exchange, IDC_ST_SYSCLK, m_sysclkText);
    DDX_Control(exchange, IDC_ST_HCLK, m_hclkText);
    DDX_Control(exchange, IDC_ST_PCLK1, m_pclk1Text);
    DDX_Control(exchange, IDC_ST_PCLK2, m_pclk2Text);
    DDX_Control(exchange, IDC_CMB_VOLTAGE, m_voltage);
    DDX_Control(exchange, IDC_RD_PLLSRC_HSI, m_sourceHsi);
    DDX_Control(exchange, IDC_RD_PLLSRC_HSE, m_sourceHse);
    DDX_Control(exchange, IDC_RD_SW_HSI, m_switchHsi);
    DDX_Control(exchange, IDC_RD_SW_PLL, m_switchPll);
    DDX_Control(exchange, IDC_RD_SW_HSE, m_switchHse);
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

const PAVIN::CKOVAPavinElement* CPageClockSystem::Find(const char* symbol, const char* control) const
{
    return PAVIN::FindNestedChild(m_clockCategory, symbol, control);
}

const PAVIN::CKOVAPavinSpinBox* CPageClockSystem::Spin(const char* symbol, const char* control) const
{
    const PAVIN::CKOVAPavinElement* found = Find(symbol, control);
    return found ? found->AsSpinBox() : nullptr;
}

const PAVIN::CKOVAPavinComboBox* CPageClockSystem::Combo(const char* symbol, const char* control) const
{
    const PAVIN::CKOVAPavinElement* found = Find(symbol, control);
    return found ? found->AsComboBox() : nullptr;
}

std::int32_t CPageClockSystem::CheckedValue(const CButton& button, const char* symbol, const char* control) const
{
    const PAVIN::CKOVAPavinElement* found = Find(symbol, control);
    if (!found || button.GetCheck() != BST_CHECKED || (!found->AsRadioButton() && !found->AsCheckBox()))
        return 0;
    return PAVIN::GetElementInt(found);
}

bool CPageClockSystem::CheckByValue(CButton& button, const char* symbol, const char* control, std::int32_t value)
{
    const PAVIN::CKOVAPavinElement* found = Find(symbol, control);
    if (!found || (!found->AsRadioButton() && !found->AsCheckBox()))
        return false;
    button.SetCheck(PAVIN::GetElementInt(found) == value ? BST_CHECKED : BST_UNCHECKED);
    return true;
}

void CPageClockSystem::SetupFromDescription()
{
    std::int32_t lower = 0;
    std::int32_t upper = 0;
    if (m_document && m_document->Settings().GetClockRange("CFG_STM32F_CLOCK_HSI", lower, upper))
        m_hsiText.SetWindowText(Int64ToString(upper).c_str());
    auto bindSpin = [this](CSpinButtonCtrl& spin, CEdit& edit, const char* symbol, const char* control) {
        if (const auto* description = Spin(symbol, control))
            PAVIN::BindSpinBox(&spin, *description, &edit);
    };
    auto bindCombo = [this](CComboBox& combo, const char* symbol, const char* control) {
        if (const auto* description = Combo(symbol, control))
            PAVIN::BindComboBox(&combo, *description, PAVIN::ItemData::Without);
    };
    auto bindButton = [this](CButton& button, const char* symbol, const char* control) {
        const PAVIN::CKOVAPavinElement* found = Find(symbol, control);
        if (const auto* radio = found ? found->AsRadioButton() : nullptr)
            PAVIN::BindCheckBox(&button, *radio);
        else if (const auto* check = found ? found->AsCheckBox() : nullptr)
            PAVIN::BindCheckBox(&button, *check);
    };
    bindSpin(m_hseSpin, m_hseEdit, kHse, kHseControl);
    bindCombo(m_hseBypass, "CFG_STM32F_CLOCK_HSEBYP", "IDC_CMB_HSEBYP");
    bindButton(m_sourceHsi, kPllSource, "IDC_RD_PLLSRC_HSI");
    bindButton(m_sourceHse, kPllSource, "IDC_RD_PLLSRC_HSE");
    bindSpin(m_mSpin, m_mEdit, kPllm, kPllmControl);
    bindSpin(m_nSpin, m_nEdit, kPlln, kPllnControl);
    bindCombo(m_pDivider, "CFG_STM32F_CLOCK_PLLP", "IDC_CMB_PLLP");
    bindCombo(m_qDivider, "CFG_STM32F_CLOCK_PLLQ", "IDC_CMB_PLLQ");
    bindButton(m_pllOn, kPllOnSymbol, kPllOnControl);
    bindButton(m_switchHsi, kSwitch, "IDC_RD_SW_HSI");
    bindButton(m_switchPll, kSwitch, "IDC_RD_SW_PLL");
    bindButton(m_switchHse, kSwitch, "IDC_RD_SW_HSE");
    bindCombo(m_ahbPrescaler, "CFG_STM32F_CLOCK_HPRE", "IDC_CMB_HPRE");
    bindCombo(m_apb1Prescaler, "CFG_STM32F_CLOCK_PPRE1", "IDC_CMB_PPRE1");
    bindCombo(m_apb2Prescaler, "CFG_STM32F_CLOCK_PPRE2", "IDC_CMB_PPRE2");
    bindCombo(m_voltage, "CFG_STM32F_CLOCK_VOLTAGE", "IDC_CMB_VOLTAGE");
}

void CPageClockSystem::LoadFromConfig()
{
    if (!IsInitialized() || !m_document)
        return;
    const CClock& clock = m_document->Configs().clock;
    auto select = [this](CComboBox& combo, const char* symbol, const char* control, std::int32_t value) {
        SelectByData(combo, Combo(symbol, control), static_cast<std::uint32_t>(value));
    };
    m_hseEdit.SetWindowText(UInt64ToString(clock.hse).c_str());
    select(m_hseBypass, "CFG_STM32F_CLOCK_HSEBYP", "IDC_CMB_HSEBYP", clock.hsebyp);
    m_sourceHsi.SetCheck(BST_UNCHECKED);
    m_sourceHse.SetCheck(BST_UNCHECKED);
    if (PAVIN::FindChild(m_clockCategory, kPllSource)) {
        CheckByValue(m_sourceHsi, kPllSource, "IDC_RD_PLLSRC_HSI", clock.pllsrc);
        CheckByValue(m_sourceHse, kPllSource, "IDC_RD_PLLSRC_HSE", clock.pllsrc);
    }
    m_mEdit.SetWindowText(IntToString(clock.pllm).c_str());
    m_nEdit.SetWindowText(IntToString(clock.plln).c_str());
    select(m_pDivider, "CFG_STM32F_CLOCK_PLLP", "IDC_CMB_PLLP", clock.pllp);
    select(m_qDivider, "CFG_STM32F_CLOCK_PLLQ", "IDC_CMB_PLLQ", clock.pllq);
    CheckByValue(m_pllOn, kPllOnSymbol, kPllOnControl, clock.pllon);
    m_switchHsi.SetCheck(BST_UNCHECKED);
    m_switchPll.SetCheck(BST_UNCHECKED);
    m_switchHse.SetCheck(BST_UNCHECKED);
    if (PAVIN::FindChild(m_clockCategory, kSwitch)) {
        CheckByValue(m_switchHsi, kSwitch, "IDC_RD_SW_HSI", clock.sw);
        CheckByValue(m_switchPll, kSwitch, "IDC_RD_SW_PLL", clock.sw);
        CheckByValue(m_switchHse, kSwitch, "IDC_RD_SW_HSE", clock.sw);
    }
    select(m_ahbPrescaler, "CFG_STM32F_CLOCK_HPRE", "IDC_CMB_HPRE", clock.hpre);
    select(m_apb1Prescaler, "CFG_STM32F_CLOCK_PPRE1", "IDC_CMB_PPRE1", clock.ppre1);
    select(m_apb2Prescaler, "CFG_STM32F_CLOCK_PPRE2", "IDC_CMB_PPRE2", clock.ppre2);
    select(m_voltage, "CFG_STM32F_CLOCK_VOLTAGE", "IDC_CMB_VOLTAGE", clock.voltage);
    UpdateEnables();
    UpdateFrequencies();
}

void CPageClockSystem::SaveToConfig()
{
    if (!IsInitialized() || !m_document)
        return;
    UpdateFrequencies();
    CClock& clock = m_document->Configs().clock;
    auto value = [this](const CComboBox& combo, const char* symbol, const char* control, std::int32_t fallback) {
        return SelectedValue(combo, Combo(symbol, control)).value_or(fallback);
    };
    clock.hse = StringToUInt64(TrimmedText(m_hseEdit));
    clock.hsebyp = value(m_hseBypass, "CFG_STM32F_CLOCK_HSEBYP", "IDC_CMB_HSEBYP", 0);
    clock.pllsrc = 0;
    if (m_sourceHsi.GetCheck() == BST_CHECKED)
        clock.pllsrc = CheckedValue(m_sourceHsi, kPllSource, "IDC_RD_PLLSRC_HSI");
    if (m_sourceHse.GetCheck() == BST_CHECKED)
        clock.pllsrc = CheckedValue(m_sourceHse, kPllSource, "IDC_RD_PLLSRC_HSE");
    clock.pllm = ReadInt(m_mEdit);
    clock.plln = ReadInt(m_nEdit);
    clock.pllp = value(m_pDivider, "CFG_STM32F_CLOCK_PLLP", "IDC_CMB_PLLP", 0);
    clock.pllq = value(m_qDivider, "CFG_STM32F_CLOCK_PLLQ", "IDC_CMB_PLLQ", 4);
    clock.pllon = CheckedValue(m_pllOn, kPllOnSymbol, kPllOnControl);
    clock.sw = 0;
    if (m_switchHsi.GetCheck() == BST_CHECKED)
        clock.sw = CheckedValue(m_switchHsi, kSwitch, "IDC_RD_SW_HSI");
    if (m_switchPll.GetCheck() == BST_CHECKED)
        clock.sw = CheckedValue(m_switchPll, kSwitch, "IDC_RD_SW_PLL");
    if (m_switchHse.GetCheck() == BST_CHECKED)
        clock.sw = CheckedValue(m_switchHse, kSwitch, "IDC_RD_SW_HSE");
    clock.hpre = value(m_ahbPrescaler, "CFG_STM32F_CLOCK_HPRE", "IDC_CMB_HPRE", 0);
    clock.ppre1 = value(m_apb1Prescaler, "CFG_STM32F_CLOCK_PPRE1", "IDC_CMB_PPRE1", 0);
    clock.ppre2 = value(m_apb2Prescaler, "CFG_STM32F_CLOCK_PPRE2", "IDC_CMB_PPRE2", 0);
    clock.voltage = value(m_voltage, "CFG_STM32F_CLOCK_VOLTAGE", "IDC_CMB_VOLTAGE", 0);
}

void CPageClockSystem::UpdateEnables()
{
    if (!IsInitialized())
        return;
    EnablePll(m_pllOn.GetCheck() == BST_CHECKED ? TRUE : FALSE);
}

void CPageClockSystem::EnablePll(BOOL enable)
{
    m_mEdit.EnableWindow(enable);
    m_mSpin.EnableWindow(enable);
    m_nEdit.EnableWindow(enable);
    m_nSpin.EnableWindow(enable);
    m_pDivider.EnableWindow(enable);
    m_qDivider.EnableWindow(enable);
}

std::uint64_t CPageClockSystem::Hsi() const
{
    std::int32_t lower = 0;
    std::int32_t upper = 0;
    if (!m_document || !m_document->Settings().GetClockRange("CFG_STM32F_CLOCK_HSI", lower, upper))
        return 0;
    return Widen(upper);
}

void CPageClockSystem::UpdateFrequencies()
{
    if (!m_document)
        return;
    CClock& clock = m_document->Configs().clock;
    const std::uint64_t hsi = Hsi();
    CString text;
    m_hseEdit.GetWindowText(text);
    const std::uint64_t hse = StringToUInt64(text.Str());
    std::uint64_t source = 0;
    if (m_sourceHsi.GetCheck() == BST_CHECKED)
        source = hsi;
    else if (m_sourceHse.GetCheck() == BST_CHECKED)
        source = hse;
    const std::uint64_t m = Widen(ReadInt(m_mEdit));
    const std::uint64_t n = Widen(ReadInt(m_nEdit));
    clock.pllInput = m != 0 ? source / m : 0;
    const std::uint64_t p = Widen(ReadSelectedText(m_pDivider));
    const std::uint64_t q = Widen(ReadSelectedText(m_qDivider));
    if (clock.pllInput != 0 && n != 0 && p != 0) {
        clock.vco = n * clock.pllInput;
        clock.pllOutput = clock.vco / p;
    } else {
        clock.vco = 0;
        clock.pllOutput = 0;
    }
    clock.pll48ck = clock.pllInput != 0 && n != 0 && q != 0 ? clock.vco / q : 0;
    if (m_switchHsi.GetCheck() == BST_CHECKED)
        clock.sysclk = hsi;
    else if (m_switchPll.GetCheck() == BST_CHECKED)
        clock.sysclk = clock.pllOutput;
    else if (m_switchHse.GetCheck() == BST_CHECKED)
        clock.sysclk = hse;
    else
        clock.sysclk = 0;
    clock.hclk = Quotient(clock.sysclk, Widen(ReadSelectedText(m_ahbPrescaler)));
    clock.pclk1 = Quotient(clock.hclk, Widen(ReadSelectedText(m_apb1Prescaler)));
    clock.pclk2 = Quotient(clock.hclk, Widen(ReadSelectedText(m_apb2Prescaler)));
    SetFrequencyText(m_pll48ckText, clock.pll48ck);
    SetFrequencyText(m_sysclkText, clock.sysclk);
    SetFrequencyText(m_hclkText, clock.hclk);
    SetFrequencyText(m_pclk1Text, clock.pclk1);
    SetFrequencyText(m_pclk2Text, clock.pclk2);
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

void CPageClockSystem::ChangedEdit(const CEdit& edit)
{
    CString text;
    edit.GetWindowText(text);
    if (IsReady() && !text.Str().empty())
        UpdateFrequencies();
}

void CPageClockSystem::OnEnChangeEditHse() { ChangedEdit(m_hseEdit); }

void CPageClockSystem::OnEnChangeEditPllm() { ChangedEdit(m_mEdit); }

void CPageClockSystem::OnEnChangeEditPlln() { ChangedEdit(m_nEdit); }

void CPageClockSystem::Normalize(CEdit& edit, const char* symbol, const char* control)
{
    if (!IsReady())
        return;
    if (const auto* description = Spin(symbol, control))
        PAVIN::NormalizeSpinText(&edit, *description);
}

void CPageClockSystem::OnEnKillfocusEditHse() { Normalize(m_hseEdit, kHse, kHseControl); }

void CPageClockSystem::OnEnKillfocusEditPllm() { Normalize(m_mEdit, kPllm, kPllmControl); }

void CPageClockSystem::OnEnKillfocusEditPlln() { Normalize(m_nEdit, kPlln, kPllnControl); }

void CPageClockSystem::OnBnClickedChkPllon() { EnablePll(m_pllOn.GetCheck() == BST_CHECKED ? TRUE : FALSE); }
