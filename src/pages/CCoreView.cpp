#include "pages/CCoreView.h"

#include "description/CKOVACpuCortexM.h"
#include "description/CKOVAPavinCheckBox.h"
#include "description/CKOVAPavinCortexM.h"
#include "description/CKOVAPavinParameter.h"
#include "description/CKOVAPavinSpinBox.h"
#include "description/CKOVAPavinSystick.h"
#include "description/ControlBinding.h"
#include "description/ValueText.h"
#include "hostapi/HostRecords.h"
#include "hostapi/KernelObjectKind.h"
#include "pages/CExceptionEdit.h"
#include "pages/ChipDocument.h"
#include "pages/NumberText.h"
#include "pages/PageControls.h"
#include "platform/CString.h"
#include "platform/ResourceModule.h"
#include "resources/ResourceIds.h"
#include "stm32f7/document/CStm32HighMcuDocument.h"

namespace {

struct ColumnText {
    UINT string;
    int width;
};
constexpr ColumnText kColumns[]
    = { { IDS_COLUMN_EXCEPTION_NUMBER, 50 }, { IDS_COLUMN_EXCEPTION_TYPE, 150 }, { IDS_COLUMN_HANDLER_ADDRESS, 200 } };
constexpr int kHandlerColumn = 2;

std::string ResourceText(UINT id)
{
    const std::string* text = AfxFindString(id);
    return text ? *text : std::string();
}

// A parameter of the core element with at least one control description; null otherwise.
const PAVIN::CKOVAPavinElement* ControlledParameter(const PAVIN::CKOVAPavinElement* core, const char* symbol)
{
    const PAVIN::CKOVAPavinElement* parameter = PAVIN::FindChild(core, symbol);
    return parameter && parameter->AsParameter() && parameter->ChildCount() > 0 ? parameter : nullptr;
}

} // namespace

IMPLEMENT_DYNCREATE(CCoreView, GUI::CKOVApFormView)

BEGIN_MESSAGE_MAP(CCoreView, GUI::CKOVApFormView)
ON_BN_CLICKED(IDC_CHK_SYSTICK, OnBnClickedChkSystick)
ON_NOTIFY(NM_DBLCLK, IDC_LIST_EXCEPTION, OnNmDblclkExceptionList)
END_MESSAGE_MAP()

CCoreView::CCoreView()
    : CKOVApFormView(IDD_CORE)
{
}

void CCoreView::DoDataExchange(CDataExchange* exchange)
{
    CKOVApFormView::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_LIST_EXCEPTION, m_exceptionList);
    DDX_Control(exchange, IDC_ED_PREEMP_BIT, m_preemptionEdit);
    DDX_Control(exchange, IDC_SPIN_PREEMP_BIT, m_preemptionSpin);
    DDX_Control(exchange, IDC_CHK_SYSTICK, m_systickCheck);
    DDX_Control(exchange, IDC_ED_INTNO, m_systickNumber);
    DDX_Control(exchange, IDC_ED_INTLVL, m_levelEdit);
    DDX_Control(exchange, IDC_SPIN_INTLVL, m_levelSpin);
    DDX_Control(exchange, IDC_CHK_SLEEP, m_sleepCheck);
}

void CCoreView::OnInitialUpdate()
{
    CKOVApFormView::OnInitialUpdate();
    if (!m_listSetUp)
        InitExceptionList();
    SetupFromDescription();
    LoadFromConfig();
}

void CCoreView::Attach(const FormContext* context)
{
    CKOVApFormView::Attach(context);
    m_coreElement = nullptr;
    if (CKOVApDocument* document = GetDocument())
        m_coreElement
            = dynamic_cast<const PAVIN::CKOVAPavinCortexM*>(PAVIN::FindChild(document->GetSettings(), "Core"));
}

CPU::Balvony::CKOVACpuCortexM* CCoreView::Core() const
{
    CStm32HighMcuDocument* document = ChipDocument(*this);
    return document ? &document->Configs().core : nullptr;
}

void CCoreView::InitExceptionList()
{
    if (CHeaderCtrl* header = m_exceptionList.GetHeaderCtrl()) {
        for (int count = header->GetItemCount(); count > 0; --count)
            m_exceptionList.DeleteColumn(0);
    }
    m_exceptionList.ModifyStyle(0, LVS_SINGLESEL | LVS_SHOWSELALWAYS);
    m_exceptionList.SetExtendedStyle(m_exceptionList.GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    int column = 0;
    for (const ColumnText& text : kColumns)
        m_exceptionList.InsertColumn(column++, ResourceText(text.string).c_str(), LVCFMT_LEFT, text.width);
    m_listSetUp = true;
}

void CCoreView::FillExceptionList(const CPU::Balvony::CKOVACpuCortexM& core)
{
    m_exceptionList.DeleteAllItems();
    int row = 0;
    for (const auto& exception : core.exceptions) {
        CString number;
        number.Format("%d", exception.number);
        int item = m_exceptionList.InsertItem(row++, number);
        m_exceptionList.SetItemText(item, 1, exception.type.c_str());
        m_exceptionList.SetItemText(item, kHandlerColumn, exception.userHandler.c_str());
    }
}

void CCoreView::SetupFromDescription()
{
    if (m_coreElement) {
        if (ControlledParameter(m_coreElement, "CFG_PREEMPTION")) {
            if (const auto* spin = PAVIN::FindSpinBox(m_coreElement, "CFG_PREEMPTION", "IDC_ED_PREEMP_BIT"))
                PAVIN::BindSpinBox(&m_preemptionSpin, *spin, &m_preemptionEdit);
        }
        if (ControlledParameter(m_coreElement, "CFG_SLEEP_MODE")) {
            if (const auto* check = PAVIN::FindCheckBox(m_coreElement, "CFG_SLEEP_MODE", "IDC_CHK_SLEEP"))
                PAVIN::BindCheckBox(&m_sleepCheck, *check);
        }
        const PAVIN::CKOVAPavinElement* systick = PAVIN::FindChild(m_coreElement, "Systick");
        if (systick && systick->AsOther()) {
            if (const auto* spin = PAVIN::FindSpinBox(systick, "CFG_SYSTICK_INTLVL", "IDC_ED_INTLVL"))
                PAVIN::BindSpinBox(&m_levelSpin, *spin, &m_levelEdit);
            if (const auto* check = PAVIN::FindCheckBox(systick, "CFG_SYSTICK_USE", "IDC_CHK_SYSTICK"))
                PAVIN::BindCheckBox(&m_systickCheck, *check);
            if (const auto* description = dynamic_cast<const PAVIN::CKOVAPavinSystick*>(systick))
                m_systickNumber.SetWindowText(IntToString(description->Isr().interruptNumber).c_str());
        }
    }
    FillExceptionList(CPU::Balvony::CKOVACpuCortexM());
    UpdateEnables();
}

void CCoreView::LoadFromConfig()
{
    CPU::Balvony::CKOVACpuCortexM* core = Core();
    if (!core)
        return;
    CString text;
    text.Format("%ld", static_cast<long>(core->priorityBits));
    m_preemptionEdit.SetWindowText(text);
    FillExceptionList(*core);
    m_systickCheck.SetCheck(core->systickUsed ? BST_CHECKED : BST_UNCHECKED);
    text.Format("%ld", static_cast<long>(core->systickLevel));
    m_levelEdit.SetWindowText(text);
    m_sleepCheck.SetCheck(core->sleepMode ? BST_CHECKED : BST_UNCHECKED);
    NotifySystickUse(core->systickUsed);
    UpdateEnables();
}

void CCoreView::SaveToConfig()
{
    CPU::Balvony::CKOVACpuCortexM* core = Core();
    if (!core)
        return;
    core->priorityBits = static_cast<std::int32_t>(ReadUnsigned(m_preemptionEdit));
    int row = 0;
    for (auto& exception : core->exceptions) {
        std::string handler = m_exceptionList.GetItemText(row++, kHandlerColumn).Str();
        exception.userHandler = std::string(PAVIN::TrimWhiteSpace(handler));
    }
    core->systickUsed = m_systickCheck.GetCheck() == BST_CHECKED;
    core->systickLevel = static_cast<std::int32_t>(ReadUnsigned(m_levelEdit));
    core->sleepMode = m_sleepCheck.GetCheck() == BST_CHECKED;
}

void CCoreView::UpdateEnables()
{
    BOOL used = m_systickCheck.GetCheck() == BST_CHECKED ? TRUE : FALSE;
    m_levelEdit.EnableWindow(used);
    m_levelSpin.EnableWindow(used);
}

void CCoreView::NotifySystickUse(bool used)
{
    CStm32HighMcuDocument* document = ChipDocument(*this);
    if (!document)
        return;
    auto& isr = document->Configs().core.systickIsr;
    isr.externalUse = true;
    document->SendHostMessage(used ? HostMsgAddKernelObject : HostMsgRemoveKernelObject,
        static_cast<WPARAM>(Kernel::KernelObjectKind::Isr), reinterpret_cast<LPARAM>(&isr));
}

void CCoreView::EditSelectedException()
{
    CPU::Balvony::CKOVACpuCortexM* core = Core();
    int index = m_exceptionList.GetNextItem(-1, LVNI_SELECTED);
    if (!core || index < 0 || static_cast<std::size_t>(index) >= core->exceptions.size())
        return; // a row past the configuration's list (none yet) edits nothing
    CExceptionEdit dialog(this);
    dialog.m_exception = core->exceptions[static_cast<std::size_t>(index)];
    if (dialog.DoModal() != IDOK)
        return;
    core = Core(); // the dialog's loop ran host commands
    if (!core || static_cast<std::size_t>(index) >= core->exceptions.size())
        return;
    core->exceptions[static_cast<std::size_t>(index)] = dialog.m_exception;
    LoadFromConfig();
}

void CCoreView::OnBnClickedChkSystick()
{
    NotifySystickUse(m_systickCheck.GetCheck() == BST_CHECKED);
    UpdateEnables();
}

void CCoreView::OnNmDblclkExceptionList(NMHDR*, LRESULT* result)
{
    EditSelectedException();
    if (result)
        *result = 0;
}
