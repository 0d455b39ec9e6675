#include "pages/CExceptionEdit.h"

#include "pages/NumberText.h"
#include "pages/PageControls.h"

namespace {

constexpr UINT kDialogTemplate = 141;
constexpr int kNumberEdit = 1005;
constexpr int kTypeEdit = 1036;
constexpr int kHandlerEdit = 1037;

} // namespace

IMPLEMENT_DYNAMIC(CExceptionEdit, GUI::CKOVApDialog)

CExceptionEdit::CExceptionEdit(CWnd* parent)
    : CKOVApDialog(kDialogTemplate, parent)
{
}

void CExceptionEdit::DoDataExchange(CDataExchange* exchange)
{
    CKOVApDialog::DoDataExchange(exchange);
    DDX_Control(exchange, kNumberEdit, m_numberEdit);
    DDX_Control(exchange, kTypeEdit, m_typeEdit);
    DDX_Control(exchange, kHandlerEdit, m_handlerEdit);
}

BOOL CExceptionEdit::OnInitDialog()
{
    CKOVApDialog::OnInitDialog();
    SetupFromDescription();
    LoadFromConfig();
    return TRUE;
}

void CExceptionEdit::LoadFromConfig()
{
    m_numberEdit.SetWindowText(IntToString(m_exception.number).c_str());
    m_typeEdit.SetWindowText(m_exception.type.c_str());
    m_handlerEdit.SetWindowText(m_exception.userHandler.c_str());
    UpdateEnables();
}

void CExceptionEdit::SaveToConfig() { m_exception.userHandler = TrimmedText(m_handlerEdit); }

void CExceptionEdit::OnOK()
{
    SaveToConfig();
    CKOVApDialog::OnOK();
}
