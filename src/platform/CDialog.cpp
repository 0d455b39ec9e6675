#include "platform/CDialog.h"

#include "platform/CButton.h"
#include "platform/CodePage.h"
#include "platform/ResourceModule.h"
#include "platform/Resources.h"

namespace {

ModalLoopPump s_modalLoopPump = nullptr;

} // namespace

void SetModalLoopPump(ModalLoopPump pump) { s_modalLoopPump = pump; }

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
    m_ended = false;
    const DialogTemplate* dialog = AfxFindDialogTemplate(m_templateId);
    const std::string caption = Utf8ToCp932(dialog && dialog->caption ? dialog->caption : "");
    DWORD style = (dialog ? dialog->style : 0) | (m_parent ? WS_CHILD : 0);
    if (!CWnd::Create("#32770", caption.c_str(), style, RECT {}, m_parent, 0))
        return FALSE;
    if (dialog)
        CreateTemplateControls(m_hWnd, *dialog);
    OnInitDialog();
    return TRUE;
}

std::intptr_t CDialog::DoModal()
{
    const DialogTemplate* dialog = AfxFindDialogTemplate(m_templateId);
    if (!dialog)
        return -1;
    m_modalResult = 0;
    m_ended = false;
    const std::string caption = Utf8ToCp932(dialog->caption ? dialog->caption : "");
    // Top-level: the owner's children (a page's controls) stay the page's own.
    RECT rect { 0, 0, dialog->cx, dialog->cy };
    if (!CWnd::Create("#32770", caption.c_str(), (dialog->style & ~WS_CHILD) | WS_POPUP | WS_VISIBLE, rect, nullptr, 0))
        return -1;
    CreateTemplateControls(m_hWnd, *dialog);
    OnInitDialog();
    while (!m_ended && GetSafeHwnd()) {
        if (s_modalLoopPump && s_modalLoopPump(*this))
            continue;
        SendMessage(WM_SYSCOMMAND, SC_CLOSE);
        if (!m_ended)
            EndDialog(IDCANCEL); // with no input left nothing else could end it
    }
    DestroyWindow();
    return m_modalResult;
}

void CDialog::EndDialog(int result)
{
    m_modalResult = result;
    m_ended = true;
    ShowWindow(SW_HIDE);
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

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

BOOL CDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (CWnd::OnCommand(wParam, lParam))
        return TRUE;
    if (HIWORD(wParam) != BN_CLICKED)
        return FALSE;
    if (LOWORD(wParam) == IDOK) {
        OnOK();
        return TRUE;
    }
    if (LOWORD(wParam) == IDCANCEL) {
        OnCancel();
        return TRUE;
    }
    return FALSE;
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_CLOSE) {
        OnCancel();
        return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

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
