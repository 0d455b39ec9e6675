#include "platform/CDialog.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

CDialog::CDialog(UINT templateId, CWnd* parent)
    : m_templateId(templateId)
    , m_parent(parent)
{
}

BOOL CDialog::Create(UINT templateId, CWnd* parent)
{
    m_templateId = templateId;
    if (parent)
        m_parent = parent;
    m_modalResult = 0;
    DWORD style = m_parent ? WS_CHILD : 0;
    if (!CWnd::Create("#32770", "", style, RECT {}, m_parent, 0))
        return FALSE;
    OnInitDialog();
    return TRUE;
}

void CDialog::EndDialog(int result)
{
    m_modalResult = result;
    ShowWindow(SW_HIDE);
}

BOOL CDialog::OnInitDialog() { return TRUE; }

BOOL CDialog::PreTranslateMessage(MSG* message)
{
    if (message && message->message == WM_KEYDOWN) {
        if (message->wParam == VK_RETURN) {
            OnOK();
            return TRUE;
        }
        if (message->wParam == VK_ESCAPE) {
            OnCancel();
            return TRUE;
        }
    }
    return CWnd::PreTranslateMessage(message);
}

void CDialog::OnOK() { EndDialog(IDOK); }

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

IMPLEMENT_DYNAMIC(CDialogEx, CDialog)

CDialogEx::CDialogEx(UINT templateId, CWnd* parent)
    : CDialog(templateId, parent)
{
}

void DispatchInputMessage(MSG& message)
{
    for (HWND window = message.hwnd; window; window = GetParent(window)) {
        CWnd* object = CWnd::FromHandle(window);
        if (object && object->PreTranslateMessage(&message))
            return;
    }
    SendMessage(message.hwnd, message.message, message.wParam, message.lParam);
}
