// A top-level window for control tests that counts the notifications its children send it.
#pragma once

#include "platform/CWnd.h"

#include <vector>

class ControlParent : public CWnd {
public:
    ControlParent() { Create(nullptr, "parent", 0, RECT {}, nullptr, 0); }

    int Notifications() const { return m_notifications; }
    // The notification codes in the order received, each with the id of the control that sent it.
    struct Notification {
        int id;
        UINT code;
        bool operator==(const Notification& other) const { return id == other.id && code == other.code; }
    };
    const std::vector<Notification>& Received() const { return m_received; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_COMMAND || message == WM_NOTIFY)
            ++m_notifications;
        if (message == WM_COMMAND)
            m_received.push_back({ LOWORD(wParam), HIWORD(wParam) });
        if (message == WM_NOTIFY && lParam) {
            const auto* header = reinterpret_cast<const NMHDR*>(lParam);
            m_received.push_back({ static_cast<int>(header->idFrom), header->code });
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }

private:
    int m_notifications = 0;
    std::vector<Notification> m_received;
};
