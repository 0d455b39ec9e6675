#include "pages/CDspLogView.h"

#include "description/CKOVAPavinComboBox.h"
#include "description/CKOVAPavinSpinBox.h"
#include "description/ControlBinding.h"
#include "description/ValueText.h"
#include "pages/ChipDocument.h"
#include "pages/NumberText.h"
#include "pages/PageControls.h"
#include "platform/CString.h"
#include "resources/ResourceIds.h"
#include "stm32f7/description/CPavinDspLog.h"
#include "stm32f7/document/CStm32HighMcuDocument.h"

namespace {

// The first position whose item data is the value; -1 when none has it.
int FindByItemData(const CComboBox& combo, std::int32_t value)
{
    for (int position = 0; position < combo.GetCount(); ++position) {
        if (static_cast<std::int32_t>(combo.GetItemData(position)) == value)
            return position;
    }
    return -1;
}

} // namespace

IMPLEMENT_DYNCREATE(CDspLogView, GUI::CKOVApFormView)

BEGIN_MESSAGE_MAP(CDspLogView, GUI::CKOVApFormView)
ON_BN_CLICKED(IDC_CHK_LOG, OnBnClickedChkLog)
ON_CBN_SELCHANGE(IDC_CB_LOG_TMR, OnCbnSelchangeCbLogTmr)
ON_CBN_SELCHANGE(IDC_CB_LOG_MODE, OnCbnSelchangeCbLogMode)
ON_EN_CHANGE(IDC_ED_LOG_CNT, OnEnChangeEdLogCnt)
ON_EN_KILLFOCUS(IDC_ED_LOG_CNT, OnEnKillfocusEdLogCnt)
ON_BN_CLICKED(IDC_CHK_LOG_STA, OnBnClickedChkLogSta)
END_MESSAGE_MAP()

CDspLogView::CDspLogView()
    : CKOVApFormView(IDD_DSPLOG)
{
}

void CDspLogView::DoDataExchange(CDataExchange* exchange)
{
    CKOVApFormView::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_CHK_LOG, m_useCheck);
    DDX_Control(exchange, IDC_CB_LOG_TMR, m_timerCombo);
    DDX_Control(exchange, IDC_ED_LOG_INTNO, m_interruptNumber);
    DDX_Control(exchange, IDC_ED_LOG_CNT, m_countEdit);
    DDX_Control(exchange, IDC_CB_LOG_MODE, m_modeCombo);
    DDX_Control(exchange, IDC_SPIN_LOG_CNT, m_countSpin);
    DDX_Control(exchange, IDC_CHK_LOG_STA, m_startCheck);
}

void CDspLogView::OnInitialUpdate()
{
    CKOVApFormView::OnInitialUpdate();
    if (!m_firstRunDone)
        SetupFromDescription(); // the timer filter of each load works on the list filled once
    m_firstRunDone = true;
    LoadFromConfig();
}

void CDspLogView::Attach(const FormContext* context)
{
    CKOVApFormView::Attach(context);
    if (CStm32HighMcuDocument* document = ChipDocument(*this))
        m_traceElement = dynamic_cast<const PAVIN::CPavinDspLog*>(
            PAVIN::FindChild(&document->Settings().DspLogSettings(), "DSPLOG"));
}

CDspLog* CDspLogView::Record() const
{
    CStm32HighMcuDocument* document = ChipDocument(*this);
    return document ? &document->Configs().dspLog : nullptr;
}

bool CDspLogView::FillComboFromDescription(CComboBox& combo, const char* symbol, const char* control)
{
    const PAVIN::CKOVAPavinComboBox* description = PAVIN::FindComboBox(m_traceElement, symbol, control);
    if (!description)
        return false;
    PAVIN::BindComboBox(&combo, *description, PAVIN::ItemData::Without);
    // The item data is the signed value, so that the timer filter compares signed numbers.
    const auto& items = description->Items();
    for (int position = 0; position < combo.GetCount() && static_cast<std::size_t>(position) < items.size(); ++position)
        combo.SetItemData(position,
            static_cast<DWORD_PTR>(
                static_cast<std::intptr_t>(PAVIN::GetItemInt(items[static_cast<std::size_t>(position)]))));
    return true;
}

void CDspLogView::SetupFromDescription()
{
    m_useCheck.SetCheck(BST_UNCHECKED);
    m_startCheck.SetCheck(BST_UNCHECKED);
    FillComboFromDescription(m_timerCombo, "CFG_STM32F_DSPLOG_TMR", "IDC_CB_LOG_TMR");
    FillComboFromDescription(m_modeCombo, "CFG_STM32F_DSPLOG_MODE", "IDC_CB_LOG_MODE");
    if (const auto* count = PAVIN::FindSpinBox(m_traceElement, "CFG_STM32F_DSPLOG_CNT", "IDC_ED_LOG_CNT"))
        PAVIN::BindSpinBox(&m_countSpin, *count, &m_countEdit);
}

void CDspLogView::LoadFromConfig()
{
    CDspLog* trace = Record();
    if (!trace)
        return;
    m_useCheck.SetCheck(trace->use ? BST_CHECKED : BST_UNCHECKED);
    // Only the chip's timers: an item whose timer number passes the count goes, for good.
    for (int position = m_timerCombo.GetCount() - 1; position >= 0; --position) {
        const auto timer = static_cast<std::int32_t>(m_timerCombo.GetItemData(position));
        if (static_cast<std::int64_t>(timer) - 1 >= trace->timerCount)
            m_timerCombo.DeleteString(static_cast<UINT>(position));
    }
    m_timerCombo.SetCurSel(FindByItemData(m_timerCombo, trace->tmr));
    OnCbnSelchangeCbLogTmr();
    m_modeCombo.SetCurSel(FindByItemData(m_modeCombo, trace->mode));
    CString text;
    text.Format("%d", trace->cnt);
    m_countEdit.SetWindowText(text);
    m_startCheck.SetCheck(trace->sta ? BST_CHECKED : BST_UNCHECKED);
    ChipDocument(*this)->RegisterDspLogTimer(m_currentTimer, trace->use);
    UpdateEnables();
}

void CDspLogView::OnCbnSelchangeCbLogTmr()
{
    const int selection = m_timerCombo.GetCurSel();
    if (selection < 0) {
        m_currentTimer = -1;
        return;
    }
    m_currentTimer = static_cast<std::int32_t>(m_timerCombo.GetItemData(selection));
    if (!m_traceElement)
        return;
    CString name;
    m_timerCombo.GetLBText(selection, name);
    for (const auto& handler : m_traceElement->NonKnlIsrs()) {
        if (handler.name.View() == name.Str()) {
            m_interruptNumber.SetWindowText(IntToString(handler.interruptNumber).c_str());
            if (CStm32HighMcuDocument* document = ChipDocument(*this))
                document->RegisterDspLogTimer(m_currentTimer, m_useCheck.GetCheck() == BST_CHECKED);
            return;
        }
    }
}

void CDspLogView::SaveToConfig()
{
    CDspLog* trace = Record();
    if (!trace)
        return;
    trace->use = m_useCheck.GetCheck() == BST_CHECKED;
    // With nothing selected (the filter may have removed the record's timer) the record keeps its value.
    if (const int timer = m_timerCombo.GetCurSel(); timer >= 0)
        trace->tmr = static_cast<std::int32_t>(m_timerCombo.GetItemData(timer));
    m_currentTimer = trace->tmr;
    if (const int mode = m_modeCombo.GetCurSel(); mode >= 0)
        trace->mode = static_cast<std::int32_t>(m_modeCombo.GetItemData(mode));
    trace->cnt = ReadInt(m_countEdit);
    trace->sta = m_startCheck.GetCheck() == BST_CHECKED;
}

void CDspLogView::UpdateEnables()
{
    const BOOL use = m_useCheck.GetCheck() == BST_CHECKED ? TRUE : FALSE;
    m_timerCombo.EnableWindow(use);
    m_interruptNumber.EnableWindow(use);
    m_modeCombo.EnableWindow(use);
    m_countEdit.EnableWindow(use);
    m_startCheck.EnableWindow(use);
}

void CDspLogView::OnBnClickedChkLog()
{
    UpdateEnables();
    const bool use = m_useCheck.GetCheck() == BST_CHECKED;
    if (CStm32HighMcuDocument* document = ChipDocument(*this))
        document->RegisterDspLogTimer(m_currentTimer, use);
    if (CDspLog* trace = Record(); trace && m_firstRunDone)
        trace->use = use;
}

void CDspLogView::OnCbnSelchangeCbLogMode() { }

void CDspLogView::OnEnChangeEdLogCnt()
{
    if (CDspLog* trace = Record(); trace && m_firstRunDone)
        trace->cnt = ReadInt(m_countEdit);
}

void CDspLogView::OnEnKillfocusEdLogCnt()
{
    int low = 0;
    int high = 0;
    m_countSpin.GetRange32(low, high);
    std::int32_t value = ReadInt(m_countEdit);
    if (value > high)
        value = high;
    else if (value < low)
        value = low;
    CString text;
    text.Format("%d", value);
    m_countEdit.SetWindowText(text); // EN_CHANGE carries it to the record
}

void CDspLogView::OnBnClickedChkLogSta() { }
