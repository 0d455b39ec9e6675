#include "pages/CExceptionEdit.h"

#include "pages/NumberText.h"
#include "pages/PageControls.h"
#include "resources/ResourceIds.h"

IMPLEMENT_DYNAMIC(CExceptionEdit, GUI::CKOVApDialog)

CExceptionEdit::CExceptionEdit(CWnd* parent)
    : CKOVApDialog(IDD_EXCEPTION_EDIT, parent)
{
}

void CExceptionEdit::DoDataExchange(CDataExchange* exchange)
{
    CKOVApDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_ED_INTNO, m_numberEdit);
    DDX_Control(exchange, IDC_ED_EXC_TYPE, m_typeEdit);
    DDX_Control(exchange, IDC_ED_EXC_HANDLER, m_handlerEdit);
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
