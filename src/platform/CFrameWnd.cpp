#include "platform/CFrameWnd.h"

#include "platform/CView.h"

IMPLEMENT_DYNAMIC(CFrameWnd, CWnd)

CView* CFrameWnd::GetActiveView() const { return DYNAMIC_DOWNCAST(CView, CWnd::FromHandle(m_activeView)); }

void CFrameWnd::SetActiveView(CView* view, BOOL notify)
{
    CView* previous = GetActiveView();
    m_activeView = view ? view->GetSafeHwnd() : nullptr;
    if (!notify || previous == view)
        return;
    if (previous)
        previous->OnActivateView(FALSE, view, previous);
    if (view)
        view->OnActivateView(TRUE, view, previous);
}

void CFrameWnd::RecalcLayout(BOOL)
{
    RECT client;
    GetClientRect(&client);
    if (CWnd* pane = GetDlgItem(static_cast<int>(AFX_IDW_PANE_FIRST)))
        pane->MoveWindow(0, 0, client.right, client.bottom);
}
