// A top-level window for control tests that counts the notifications its children send it.
#pragma once

#include "platform/CWnd.h"

class ControlParent : public CWnd {
public:
    ControlParent() { Create(nullptr, "parent", 0, RECT {}, nullptr, 0); }

    int Notifications() const { return m_notifications; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_COMMAND || message == WM_NOTIFY)
            ++m_notifications;
        return CWnd::WindowProc(message, wParam, lParam);
    }

private:
    int m_notifications = 0;
};
