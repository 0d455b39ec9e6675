#include "gui/CKOVApDialog.h"

namespace GUI {

IMPLEMENT_DYNAMIC(CKOVApDialog, CDialogEx)

CKOVApDialog::CKOVApDialog(UINT templateId, CWnd* parent)
    : CDialogEx(templateId, parent)
{
}

void CKOVApDialog::SaveToConfig() { }

void CKOVApDialog::LoadFromConfig() { }

void CKOVApDialog::SetupFromDescription() { }

void CKOVApDialog::UpdateEnables() { }

BOOL CKOVApDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    return TRUE;
}

BOOL CKOVApDialog::PreTranslateMessage(MSG* message)
{
    if (message && message->message == WM_KEYDOWN && (message->wParam == VK_RETURN || message->wParam == VK_ESCAPE))
        return FALSE;
    return CDialogEx::PreTranslateMessage(message);
}

} // namespace GUI
