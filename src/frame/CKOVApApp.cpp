#include "frame/CKOVApApp.h"

#include "platform/CFrameWnd.h"

CKOVApApp::~CKOVApApp() = default;

LRESULT CKOVApApp::SendHostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return m_hostMainFrame ? ::SendMessage(m_hostMainFrame->GetSafeHwnd(), message, wParam, lParam) : 0;
}
