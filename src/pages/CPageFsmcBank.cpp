#include "pages/CPageFsmcBank.h"

#include "description/CKOVAPavinCheckBox.h"
#include "description/CKOVAPavinComboBox.h"
#include "description/CKOVAPavinSpinBox.h"
#include "description/ControlBinding.h"
#include "description/ValueText.h"
#include "pages/NumberText.h"
#include "pages/PageControls.h"
#include "resources/ResourceIds.h"
#include "stm32f7/description/CPavinFsmc.h"
#include "stm32f7/description/CPavinFsmcAccMod.h"
#include "stm32f7/document/CStm32HighMcuDocument.h"

namespace {

constexpr int kFirstChipWithExtBusturn = 200;

struct Pair {
    int id;
    const char* symbol;
    const char* control;
};
constexpr Pair kComboPairs[] = {
    { IDC_CMB_ACCMOD, "CFG_STM32F_FSMC_ACCMOD", "IDC_CMB_ACCMOD" },
    { IDC_CMB_WAIT, "CFG_STM32F_FSMC_WAIT", "IDC_CMB_WAIT" },
    { IDC_CMB_MWID, "CFG_STM32F_FSMC_MWID", "IDC_CMB_MWID" },
    { IDC_CMB_MTYP, "CFG_STM32F_FSMC_MTYP", "IDC_CMB_MTYP" },
};
// In id order; each edit's up-down control follows it.
constexpr Pair kTimingPairs[CPageFsmcBank::kTimingCount] = {
    { IDC_ED_ADDSET, "CFG_STM32F_FSMC_ADDSET", "IDC_ED_ADDSET" },
    { IDC_ED_DATAST, "CFG_STM32F_FSMC_DATAST", "IDC_ED_DATAST" },
    { IDC_ED_ADDHLD, "CFG_STM32F_FSMC_ADDHLD", "IDC_ED_ADDHLD" },
    { IDC_ED_BUSTURN, "CFG_STM32F_FSMC_BUSTURN", "IDC_ED_BUSTURN" },
    { IDC_ED_EXTADDSET, "CFG_STM32F_FSMC_EXTADDSET", "IDC_ED_EXTADDSET" },
    { IDC_ED_EXTDATAST, "CFG_STM32F_FSMC_EXTDATAST", "IDC_ED_EXTDATAST" },
    { IDC_ED_EXTADDHLD, "CFG_STM32F_FSMC_EXTADDHLD", "IDC_ED_EXTADDHLD" },
    { IDC_ED_EXTBUSTURN, "CFG_STM32F_FSMC_EXTBUSTURN", "IDC_ED_EXTBUSTURN" },
};

std::array<std::int32_t*, CPageFsmcBank::kTimingCount> Timings(FsmcBank& bank)
{
    return { &bank.addset, &bank.datast, &bank.addhld, &bank.busturn, &bank.extaddset, &bank.extdatast, &bank.extaddhld,
        &bank.extbusturn };
}

std::array<std::int32_t, CPageFsmcBank::kTimingCount> Timings(const PAVIN::FsmcPreset& preset)
{
    return { preset.addset, preset.datast, preset.addhld, preset.busturn, preset.extaddset, preset.extdatast,
        preset.extaddhld, preset.extbusturn };
}

const PAVIN::CKOVAPavinSpinBox* TimingDescription(const PAVIN::CKOVAPavinElement* element, int timing)
{
    return PAVIN::FindSpinBox(element, kTimingPairs[timing].symbol, kTimingPairs[timing].control);
}

} // namespace

IMPLEMENT_DYNAMIC(CPageFsmcBank, GUI::CKOVApPropertyPage)

BEGIN_MESSAGE_MAP(CPageFsmcBank, GUI::CKOVApPropertyPage)
ON_BN_CLICKED(IDC_CHK_USE, OnBnClickedChkUse)
ON_CBN_SELCHANGE(IDC_CMB_ACCMOD, OnCbnSelchangeCmbAccmod)
ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_ED_ADDSET, IDC_ED_EXTBUSTURN, OnEnKillfocusTiming)
END_MESSAGE_MAP()

CPageFsmcBank::CPageFsmcBank(CStm32HighMcuDocument* document, int bank)
    : CKOVApPropertyPage(IDD_FSMC_BANK)
    , m_document(document)
    , m_bank(bank)
{
    if (document) {
        const PAVIN::CKOVAPavinElement* found = PAVIN::FindChild(&document->Settings(), "FSMC");
        if (found && found->AsCategory())
            m_element = dynamic_cast<const PAVIN::CPavinFsmc*>(found);
    }
}

void CPageFsmcBank::DoDataExchange(CDataExchange* exchange)
{
    CKOVApPropertyPage::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_CHK_USE, m_useCheck);
    for (int combo = 0; combo < ComboCount; ++combo)
        DDX_Control(exchange, kComboPairs[combo].id, m_combos[static_cast<std::size_t>(combo)]);
    DDX_Control(exchange, IDC_CHK_FACCEN, m_faccenCheck);
    for (std::size_t timing = 0; timing < kTimingCount; ++timing) {
        DDX_Control(exchange, kTimingPairs[timing].id, m_timingEdits[timing]);
        DDX_Control(exchange, kTimingPairs[timing].id + 1, m_timingSpins[timing]);
    }
}

BOOL CPageFsmcBank::OnInitDialog()
{
    CKOVApPropertyPage::OnInitDialog();
    if (!m_setUp)
        ShowExtBusturnControls();
    if (!m_setUp)
        SetupFromDescription();
    m_setUp = true;
    LoadFromConfig();
    return TRUE;
}

BOOL CPageFsmcBank::OnSetActive()
{
    m_shown = true;
    LoadFromConfig();
    return CKOVApPropertyPage::OnSetActive(); // enables the children by the enabled flag, then UpdateEnables
}

BOOL CPageFsmcBank::OnKillActive()
{
    SaveToConfig();
    return CKOVApPropertyPage::OnKillActive();
}

FsmcBank* CPageFsmcBank::Record() const
{
    if (!m_document || m_bank < 0 || static_cast<std::size_t>(m_bank) >= CFsmc::kBankCount)
        return nullptr;
    return &m_document->Configs().fsmc.banks[static_cast<std::size_t>(m_bank)];
}

const PAVIN::CKOVAPavinComboBox* CPageFsmcBank::ComboDescription(Combo combo) const
{
    return PAVIN::FindComboBox(m_element, kComboPairs[combo].symbol, kComboPairs[combo].control);
}

const PAVIN::CKOVAPavinCheckBox* CPageFsmcBank::CheckDescription(Check check) const
{
    return check == Use ? PAVIN::FindCheckBox(m_element, "CFG_STM32F_FSMC_USE", "IDC_CHK_USE")
                        : PAVIN::FindCheckBox(m_element, "CFG_STM32F_FSMC_FACCEN", "IDC_CHK_FACCEN");
}

std::int32_t CPageFsmcBank::SelectedAccessMode() const
{
    return SelectedValue(m_combos[AccessMode], ComboDescription(AccessMode)).value_or(0);
}

const PAVIN::CPavinFsmcAccMod* CPageFsmcBank::AccessModeOf(std::int32_t value) const
{
    return PAVIN::GetFsmcAccessMode(value, m_element);
}

void CPageFsmcBank::ShowExtBusturnControls()
{
    const int show = m_document && m_document->CpuId() >= kFirstChipWithExtBusturn ? SW_SHOW : SW_HIDE;
    for (int id : { IDC_ED_EXTBUSTURN, IDC_SPIN_EXTBUSTURN, IDC_ST_EXTBUSTURN }) {
        if (CWnd* control = GetDlgItem(id))
            control->ShowWindow(show);
    }
}

void CPageFsmcBank::SetupFromDescription()
{
    if (const auto* use = CheckDescription(Use))
        PAVIN::BindCheckBox(&m_useCheck, *use);
    for (int combo = 0; combo < ComboCount; ++combo) {
        if (const auto* description = ComboDescription(static_cast<Combo>(combo)))
            PAVIN::BindComboBox(&m_combos[static_cast<std::size_t>(combo)], *description, PAVIN::ItemData::Without);
    }
    if (const auto* faccen = CheckDescription(FlashAccess))
        PAVIN::BindCheckBox(&m_faccenCheck, *faccen);
    for (int timing = 0; timing < kTimingCount; ++timing) {
        const auto index = static_cast<std::size_t>(timing);
        if (const auto* spin = TimingDescription(m_element, timing))
            PAVIN::BindSpinBox(&m_timingSpins[index], *spin, &m_timingEdits[index]);
    }
    ApplyAccessModePreset(SelectedAccessMode());
}

void CPageFsmcBank::ApplyAccessModePreset(std::int32_t accessMode)
{
    const PAVIN::CPavinFsmcAccMod* mode = AccessModeOf(accessMode);
    if (!mode)
        return;
    const PAVIN::FsmcPreset& preset = mode->InitPreset();
    if (const auto* wait = ComboDescription(Wait))
        SelectByData(m_combos[Wait], wait, static_cast<std::uint32_t>(preset.wait));
    if (const auto* width = ComboDescription(BusWidth))
        SelectByData(m_combos[BusWidth], width, static_cast<std::uint32_t>(preset.mwid));
    if (const auto* types = PAVIN::GetFsmcMemoryTypeCombo(mode))
        PAVIN::BindComboBox(&m_combos[MemoryType], *types, PAVIN::ItemData::Without);
    m_faccenCheck.SetCheck(preset.faccen == 1 ? BST_CHECKED : BST_UNCHECKED);
    const auto timings = Timings(preset);
    for (std::size_t timing = 0; timing < kTimingCount; ++timing)
        m_timingEdits[timing].SetWindowText(IntToString(timings[timing]).c_str());
}

void CPageFsmcBank::LoadFromConfig()
{
    FsmcBank* bank = Record();
    if (!IsReady() || !bank)
        return;
    m_useCheck.SetCheck(bank->use ? BST_CHECKED : BST_UNCHECKED);
    SelectByData(m_combos[AccessMode], ComboDescription(AccessMode), static_cast<std::uint32_t>(bank->accmod));
    SelectByData(m_combos[Wait], ComboDescription(Wait), static_cast<std::uint32_t>(bank->wait));
    SelectByData(m_combos[BusWidth], ComboDescription(BusWidth), static_cast<std::uint32_t>(bank->mwid));
    // The memory types are those of the mode the list shows, so that a store saves a type of its mode.
    const PAVIN::CKOVAPavinComboBox* types = nullptr;
    if (const PAVIN::CPavinFsmcAccMod* mode = AccessModeOf(SelectedAccessMode()))
        types = PAVIN::GetFsmcMemoryTypeCombo(mode);
    if (types)
        PAVIN::BindComboBox(&m_combos[MemoryType], *types, PAVIN::ItemData::Without);
    SelectByData(m_combos[MemoryType], types, static_cast<std::uint32_t>(bank->mtyp));
    const auto* faccen = CheckDescription(FlashAccess);
    const bool flashAccess = faccen ? bank->faccen == PAVIN::GetElementInt(faccen) : bank->faccen != 0;
    m_faccenCheck.SetCheck(flashAccess ? BST_CHECKED : BST_UNCHECKED);
    const auto timings = Timings(*bank);
    for (std::size_t timing = 0; timing < kTimingCount; ++timing)
        m_timingEdits[timing].SetWindowText(IntToString(*timings[timing]).c_str());
    UpdateEnables();
}

void CPageFsmcBank::SaveToConfig()
{
    FsmcBank* bank = Record();
    if (!IsReady() || !bank)
        return;
    const auto* use = CheckDescription(Use);
    bank->use = m_useCheck.GetCheck() == BST_CHECKED && (!use || PAVIN::GetElementInt(use) != 0);
    // A missing pair stores its default; a list without a selection keeps the record's value.
    auto store = [this](Combo combo, std::int32_t& field, std::int32_t missing) {
        const auto* description = ComboDescription(combo);
        if (!description)
            field = missing;
        else if (auto value = SelectedValue(m_combos[combo], description))
            field = *value;
    };
    store(AccessMode, bank->accmod, 0);
    store(Wait, bank->wait, 0);
    store(BusWidth, bank->mwid, 1);
    const PAVIN::CPavinFsmcAccMod* mode = AccessModeOf(SelectedAccessMode());
    const auto* types = mode ? PAVIN::GetFsmcMemoryTypeCombo(mode) : nullptr;
    if (!types)
        bank->mtyp = 0;
    else if (auto value = SelectedValue(m_combos[MemoryType], types))
        bank->mtyp = *value;
    const auto* faccen = CheckDescription(FlashAccess);
    const std::int32_t checkedValue = faccen ? PAVIN::GetElementInt(faccen) : 1;
    bank->faccen = m_faccenCheck.GetCheck() == BST_CHECKED ? checkedValue : 0;
    const auto timings = Timings(*bank);
    for (std::size_t timing = 0; timing < kTimingCount; ++timing)
        *timings[timing] = ReadInt(m_timingEdits[timing]);
}

void CPageFsmcBank::UpdateEnables()
{
    if (!IsReady())
        return;
    if (m_useCheck.GetCheck() != BST_CHECKED) {
        for (CComboBox& combo : m_combos)
            combo.EnableWindow(FALSE);
        m_faccenCheck.EnableWindow(FALSE);
        for (std::size_t timing = 0; timing < kTimingCount; ++timing) {
            m_timingEdits[timing].EnableWindow(FALSE);
            m_timingSpins[timing].EnableWindow(FALSE);
        }
        return;
    }
    const PAVIN::CPavinFsmcAccMod* mode = AccessModeOf(SelectedAccessMode());
    if (!mode)
        return;
    const PAVIN::FsmcPreset& enable = mode->EnablePreset();
    auto flag = [](std::int32_t value) { return value == 1 ? TRUE : FALSE; };
    m_combos[AccessMode].EnableWindow(TRUE);
    m_combos[Wait].EnableWindow(flag(enable.wait));
    m_combos[BusWidth].EnableWindow(flag(enable.mwid));
    m_combos[MemoryType].EnableWindow(flag(enable.mtyp));
    m_faccenCheck.EnableWindow(flag(enable.faccen));
    const auto timings = Timings(enable);
    for (std::size_t timing = 0; timing < kTimingCount; ++timing) {
        m_timingEdits[timing].EnableWindow(flag(timings[timing]));
        m_timingSpins[timing].EnableWindow(flag(timings[timing]));
    }
}

void CPageFsmcBank::OnBnClickedChkUse() { UpdateEnables(); }

void CPageFsmcBank::OnCbnSelchangeCmbAccmod()
{
    ApplyAccessModePreset(SelectedAccessMode());
    UpdateEnables();
}

void CPageFsmcBank::OnEnKillfocusTiming(UINT id)
{
    const int timing = (static_cast<int>(id) - IDC_ED_ADDSET) / 2;
    if (!IsInitialized() || !m_setUp || (static_cast<int>(id) - IDC_ED_ADDSET) % 2 != 0)
        return;
    if (const auto* spin = TimingDescription(m_element, timing))
        PAVIN::NormalizeSpinText(&m_timingEdits[static_cast<std::size_t>(timing)], *spin);
}
