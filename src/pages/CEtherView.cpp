#include "pages/CEtherView.h"

#include "description/CKOVAPavinCheckBox.h"
#include "description/CKOVAPavinComboBox.h"
#include "description/CKOVAPavinEther.h"
#include "description/CKOVAPavinRadioButton.h"
#include "description/CKOVAPavinSpinBox.h"
#include "description/ControlBinding.h"
#include "description/ValueText.h"
#include "pages/ChipDocument.h"
#include "pages/NumberText.h"
#include "pages/PageControls.h"
#include "platform/CString.h"
#include "resources/ResourceIds.h"
#include "stm32f7/document/CStm32HighMcuDocument.h"
#include "stm32f7/model/CClock.h"
#include "stm32f7/model/CEthernet.h"

#include <cstdio>

namespace {

struct ComboPair {
    int id;
    const char* symbol;
    const char* control;
};
// In the order of CEtherView::Combo.
constexpr ComboPair kCombos[] = {
    { IDC_CB_MII, "CFG_MII", "IDC_CB_MII" },
    { IDC_CMB_MCO1SRC, "CFG_MCO1SRC", "IDC_CMB_MCO1SRC" },
    { IDC_CMB_MCO1PRE, "CFG_MCO1PRE", "IDC_CMB_MCO1PRE" },
    { IDC_CMB_MCO2SRC, "CFG_MCO2SRC", "IDC_CMB_MCO2SRC" },
    { IDC_CMB_MCO2PRE, "CFG_MCO2PRE", "IDC_CMB_MCO2PRE" },
    { IDC_CB_PHY_MODE, "CFG_PHYMODE", "IDC_CB_PHY_MODE" },
    { IDC_CB_FILTER_MODE, "CFG_FILTERMODE", "IDC_CB_FILTER_MODE" },
    { IDC_CB_CHECKSUM, "CFG_CHECKSUM", "IDC_CB_CHECKSUM" },
};
constexpr const char* kRadioNames[] = { "IDC_RD_CLKSRC_EXT", "IDC_RD_CLKSRC_MCO1", "IDC_RD_CLKSRC_MCO2" };

const PAVIN::CKOVAPavinSpinBox* LevelDescription(const PAVIN::CKOVAPavinElement* e)
{
    return PAVIN::FindSpinBox(e, "CFG_INTLVL", "IDC_ED_INTLVL");
}
const PAVIN::CKOVAPavinSpinBox* PhyDescription(const PAVIN::CKOVAPavinElement* e)
{
    return PAVIN::FindSpinBox(e, "CFG_PHYID", "IDC_ED_PHYID");
}
const PAVIN::CKOVAPavinSpinBox* TxDescription(const PAVIN::CKOVAPavinElement* e)
{
    return PAVIN::FindSpinBox(e, "CFG_TXBUFFER", "IDC_ED_TX_BUFFER");
}
const PAVIN::CKOVAPavinSpinBox* RxDescription(const PAVIN::CKOVAPavinElement* e)
{
    return PAVIN::FindSpinBox(e, "CFG_RXBUFFER", "IDC_ED_RX_BUFFER");
}

const PAVIN::CKOVAPavinCheckBox* UseDescription(const PAVIN::CKOVAPavinElement* element)
{
    return PAVIN::FindCheckBox(element, "CFG_ETHER_USE", "IDC_CHK_USE");
}

void EnableTogether(CWnd& edit, CWnd& spin, const PAVIN::CKOVAPavinSpinBox* description)
{
    if (!description)
        return;
    edit.EnableWindow(description->Enabled() ? TRUE : FALSE);
    spin.EnableWindow(description->Enabled() ? TRUE : FALSE);
}

void EnableBy(CWnd& control, const PAVIN::CKOVAPavinComboBox* description)
{
    if (description)
        control.EnableWindow(description->Enabled() ? TRUE : FALSE);
}

} // namespace

IMPLEMENT_DYNCREATE(CEtherView, GUI::CKOVApFormView)

BEGIN_MESSAGE_MAP(CEtherView, GUI::CKOVApFormView)
ON_BN_CLICKED(IDC_CHK_USE, OnBnClickedChkUse)
ON_CBN_SELCHANGE(IDC_CMB_MCO1SRC, OnCbnSelchangeMco)
ON_CBN_SELCHANGE(IDC_CMB_MCO1PRE, OnCbnSelchangeMco)
ON_CBN_SELCHANGE(IDC_CMB_MCO2SRC, OnCbnSelchangeMco)
ON_CBN_SELCHANGE(IDC_CMB_MCO2PRE, OnCbnSelchangeMco)
ON_CONTROL_RANGE(BN_CLICKED, IDC_RD_CLKSRC_EXT, IDC_RD_CLKSRC_MCO2, OnBnClickedClockSource)
END_MESSAGE_MAP()

CEtherView::CEtherView()
    : CKOVApFormView(IDD_ETHER)
{
}

void CEtherView::DoDataExchange(CDataExchange* exchange)
{
    CKOVApFormView::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_CHK_USE, m_useCheck);
    DDX_Control(exchange, IDC_ED_INTNO, m_interruptNumber);
    DDX_Control(exchange, IDC_ED_INTLVL, m_levelEdit);
    DDX_Control(exchange, IDC_SPIN_INTLVL, m_levelSpin);
    DDX_Control(exchange, IDC_ED_PHYID, m_phyEdit);
    DDX_Control(exchange, IDC_SPIN_PHYID, m_phySpin);
    DDX_Control(exchange, IDC_ED_TX_BUFFER, m_txEdit);
    DDX_Control(exchange, IDC_SPIN_TX_BUFFER, m_txSpin);
    DDX_Control(exchange, IDC_ED_RX_BUFFER, m_rxEdit);
    DDX_Control(exchange, IDC_SPIN_RX_BUFFER, m_rxSpin);
    for (int combo = 0; combo < ComboCount; ++combo)
        DDX_Control(exchange, kCombos[combo].id, m_combos[combo]);
    for (int radio = 0; radio < RadioCount; ++radio)
        DDX_Control(exchange, IDC_RD_CLKSRC_EXT + radio, m_radios[radio]);
    DDX_Control(exchange, IDC_ST_MCO1_FREQ, m_mco1Frequency);
    DDX_Control(exchange, IDC_ST_MCO2_FREQ, m_mco2Frequency);
}

void CEtherView::OnInitialUpdate()
{
    CKOVApFormView::OnInitialUpdate();
    m_initialised = false; // refilling the MCO lists computes nothing
    SetupFromDescription();
    m_initialised = true;
    LoadFromConfig();
}

void CEtherView::Attach(const FormContext* context)
{
    CKOVApFormView::Attach(context);
    m_channel = context ? context->instance : 0;
    CStm32HighMcuDocument* document = ChipDocument(*this);
    if (!document)
        return;
    char key[24];
    std::snprintf(key, sizeof key, "Ethernet%d", m_channel);
    if (const PAVIN::CKOVAPavinElement* found = PAVIN::FindChild(&document->Settings().EtherSettings(), key))
        m_element = dynamic_cast<const PAVIN::CKOVAPavinEther*>(found);
}

CEthernet* CEtherView::Record() const
{
    CStm32HighMcuDocument* document = ChipDocument(*this);
    if (!document || m_channel < 0)
        return nullptr;
    auto& ethernets = document->Configs().ethernets;
    const auto index = static_cast<std::size_t>(m_channel);
    return index < ethernets.size() ? &ethernets[index] : nullptr;
}

const PAVIN::CKOVAPavinComboBox* CEtherView::ComboDescription(Combo combo) const
{
    return PAVIN::FindComboBox(m_element, kCombos[combo].symbol, kCombos[combo].control);
}

const PAVIN::CKOVAPavinRadioButton* CEtherView::RadioDescription(Radio radio) const
{
    return PAVIN::FindRadioButton(m_element, "CFG_CLKSRC", kRadioNames[radio]);
}

bool CEtherView::RadioChecked(Radio radio) const { return m_radios[radio].GetCheck() == BST_CHECKED; }

void CEtherView::SetupFromDescription()
{
    if (const auto* use = UseDescription(m_element))
        PAVIN::BindCheckBox(&m_useCheck, *use);
    else
        m_useCheck.SetCheck(BST_UNCHECKED);
    if (!m_element)
        return; // the template's texts and ranges stay
    if (!m_element->Isrs().empty())
        m_interruptNumber.SetWindowText(IntToString(m_element->Isrs().front().interruptNumber).c_str());
    if (const auto* level = LevelDescription(m_element))
        PAVIN::BindSpinBox(&m_levelSpin, *level, &m_levelEdit);
    if (const auto* phy = PhyDescription(m_element))
        PAVIN::BindSpinBox(&m_phySpin, *phy, &m_phyEdit);
    for (int radio = 0; radio < RadioCount; ++radio) {
        if (const auto* description = RadioDescription(static_cast<Radio>(radio)))
            PAVIN::BindCheckBox(&m_radios[radio], *description);
    }
    for (int combo = 0; combo < ComboCount; ++combo) {
        if (const auto* description = ComboDescription(static_cast<Combo>(combo)))
            PAVIN::BindComboBox(&m_combos[combo], *description, PAVIN::ItemData::Without);
    }
    if (const auto* tx = TxDescription(m_element))
        PAVIN::BindSpinBox(&m_txSpin, *tx, &m_txEdit);
    if (const auto* rx = RxDescription(m_element))
        PAVIN::BindSpinBox(&m_rxSpin, *rx, &m_rxEdit);
}

void CEtherView::LoadFromConfig()
{
    CEthernet* ether = Record();
    if (!ether)
        return;
    m_useCheck.SetCheck(ether->use ? BST_CHECKED : BST_UNCHECKED);
    CString text;
    text.Format("%d", ether->intlvl);
    m_levelEdit.SetWindowText(text);
    text.Format("%d", ether->phyid);
    m_phyEdit.SetWindowText(text);
    for (int radio = 0; radio < RadioCount; ++radio) {
        m_radios[radio].SetCheck(BST_UNCHECKED);
        const auto* description = RadioDescription(static_cast<Radio>(radio));
        if (description && PAVIN::GetElementInt(description) == ether->clksrc)
            m_radios[radio].SetCheck(BST_CHECKED);
    }
    const std::int32_t values[ComboCount] = { ether->mii, ether->mco1src, ether->mco1pre, ether->mco2src,
        ether->mco2pre, ether->phymode, ether->filtermode, ether->checksum };
    for (int combo = 0; combo < ComboCount; ++combo)
        SelectIfData(m_combos[combo], ComboDescription(static_cast<Combo>(combo)), values[combo]);
    text.Format("%d", ether->txbuffer);
    m_txEdit.SetWindowText(text);
    text.Format("%d", ether->rxbuffer);
    m_rxEdit.SetWindowText(text);
    NotifyEthernetUse(ether->use);
    UpdateEnables();
    UpdateMcoFrequencies();
}

void CEtherView::SaveToConfig()
{
    CEthernet* ether = Record();
    if (!ether)
        return;
    UpdateMcoFrequencies();
    ether->intlvl = ReadInt(m_levelEdit);
    ether->phyid = ReadInt(m_phyEdit);
    // A list without its description, or without a selection, keeps the record's value.
    auto store = [this](Combo combo, std::int32_t& field) {
        if (auto value = SelectedValue(m_combos[combo], ComboDescription(combo)))
            field = *value;
    };
    store(Mii, ether->mii);
    ether->clksrc = 1;
    for (int radio = 0; radio < RadioCount; ++radio) {
        const auto* description = RadioDescription(static_cast<Radio>(radio));
        if (description && RadioChecked(static_cast<Radio>(radio)))
            ether->clksrc = PAVIN::GetElementInt(description);
    }
    const struct {
        Combo combo;
        std::int32_t& field;
        std::int32_t missing;
    } mco[] = { { Mco1Source, ether->mco1src, 0 }, { Mco1Prescaler, ether->mco1pre, 1 },
        { Mco2Source, ether->mco2src, 0 }, { Mco2Prescaler, ether->mco2pre, 1 } };
    for (const auto& m : mco) {
        if (!ComboDescription(m.combo))
            m.field = m.missing;
        else
            store(m.combo, m.field);
    }
    store(PhyMode, ether->phymode);
    store(FilterMode, ether->filtermode);
    store(Checksum, ether->checksum);
    ether->txbuffer = PAVIN::ParseIntRadix(TrimmedText(m_txEdit), 10);
    ether->rxbuffer = PAVIN::ParseIntRadix(TrimmedText(m_rxEdit), 10);
    ChipDocument(*this)->SendNetBufCount();
}

void CEtherView::UpdateEnables()
{
    CWnd* values[] = { &m_levelEdit, &m_levelSpin, &m_phyEdit, &m_phySpin, &m_txEdit, &m_txSpin, &m_rxEdit, &m_rxSpin };
    const auto* use = UseDescription(m_element);
    const bool used = m_useCheck.GetCheck() == BST_CHECKED;
    if (used && use && !use->Enabled())
        m_useCheck.EnableWindow(FALSE);
    if (!used || (use && !use->Enabled())) {
        for (CWnd* control : values)
            control->EnableWindow(FALSE);
        for (CComboBox& combo : m_combos)
            combo.EnableWindow(FALSE);
        for (CButton& radio : m_radios)
            radio.EnableWindow(FALSE);
        return;
    }
    EnableTogether(m_levelEdit, m_levelSpin, LevelDescription(m_element));
    EnableTogether(m_phyEdit, m_phySpin, PhyDescription(m_element));
    EnableTogether(m_txEdit, m_txSpin, TxDescription(m_element));
    EnableTogether(m_rxEdit, m_rxSpin, RxDescription(m_element));
    for (Combo combo : { Mii, PhyMode, FilterMode, Checksum })
        EnableBy(m_combos[combo], ComboDescription(combo));
    for (int radio = 0; radio < RadioCount; ++radio) {
        if (const auto* description = RadioDescription(static_cast<Radio>(radio)))
            m_radios[radio].EnableWindow(description->Enabled() ? TRUE : FALSE);
    }
    auto enableMco = [this](Combo source, Combo prescaler, bool on) {
        for (Combo combo : { source, prescaler }) {
            m_combos[combo].EnableWindow(on ? TRUE : FALSE);
            if (on)
                EnableBy(m_combos[combo], ComboDescription(combo));
        }
    };
    if (RadioChecked(External)) {
        enableMco(Mco1Source, Mco1Prescaler, false);
        enableMco(Mco2Source, Mco2Prescaler, false);
    } else if (RadioChecked(Mco1)) {
        enableMco(Mco1Source, Mco1Prescaler, true);
        enableMco(Mco2Source, Mco2Prescaler, false);
    } else if (RadioChecked(Mco2)) {
        enableMco(Mco1Source, Mco1Prescaler, false);
        enableMco(Mco2Source, Mco2Prescaler, true);
    }
}

void CEtherView::UpdateMcoFrequencies()
{
    CStm32HighMcuDocument* document = ChipDocument(*this);
    CEthernet* ether = Record();
    if (!document || !ether || RadioChecked(External))
        return;
    const CStm32HighMcuSettings& settings = document->Settings();
    const CClock& clock = document->Configs().clock;
    const std::uint64_t lse = settings.ClockUpperBound("CFG_STM32F_CLOCK_LSE").value_or(0);
    const std::uint64_t hsi = settings.ClockUpperBound("CFG_STM32F_CLOCK_HSI").value_or(0);
    const std::int32_t mco1Source = SelectedValue(m_combos[Mco1Source], ComboDescription(Mco1Source)).value_or(0);
    // The divisor is the number the prescaler item shows; none, or 0, gives no output.
    ether->mco1Output = DivideFrequency(
        CEthernet::Mco1SourceFrequency(mco1Source, hsi, lse, clock), ReadSelectedText(m_combos[Mco1Prescaler]));
    // Without its source list MCO2 has no output, rather than taking MCO1's source.
    const std::optional<std::int32_t> mco2Source = SelectedValue(m_combos[Mco2Source], ComboDescription(Mco2Source));
    ether->mco2Output = mco2Source
        ? DivideFrequency(CEthernet::Mco2SourceFrequency(*mco2Source, clock), ReadSelectedText(m_combos[Mco2Prescaler]))
        : 0;
    m_mco1Frequency.SetWindowText(UInt64ToString(ether->mco1Output).c_str());
    m_mco2Frequency.SetWindowText(UInt64ToString(ether->mco2Output).c_str());
}

void CEtherView::NotifyEthernetUse(bool use)
{
    if (CStm32HighMcuDocument* document = ChipDocument(*this))
        document->RegisterEtherObjects(m_channel, use);
}

void CEtherView::OnBnClickedChkUse()
{
    NotifyEthernetUse(m_useCheck.GetCheck() == BST_CHECKED);
    UpdateEnables();
}

void CEtherView::OnCbnSelchangeMco()
{
    if (m_initialised)
        UpdateMcoFrequencies();
}

void CEtherView::OnBnClickedClockSource(UINT) { UpdateEnables(); }
