// CFrameWnd: a frame window with an active view; its layout gives the main pane its client area.
#pragma once

#include "platform/CWnd.h"

class CView;

// The control id by which a frame finds its main pane.
constexpr UINT AFX_IDW_PANE_FIRST = 0xE900;

class TQ6_PLATFORM_API CFrameWnd : public CWnd {
    DECLARE_DYNAMIC(CFrameWnd)

public:
    CFrameWnd() = default;

    CView* GetActiveView() const;
    // Makes the view active; with notify, the old and new views are told through OnActivateView.
    void SetActiveView(CView* view, BOOL notify = TRUE);
    // Sizes the child with the id AFX_IDW_PANE_FIRST to the frame's client area.
    virtual void RecalcLayout(BOOL notify = TRUE);

private:
    HWND m_activeView = nullptr; // by handle, so a destroyed view is never reached
};
