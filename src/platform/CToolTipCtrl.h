// CToolTipCtrl: a tooltip control with its tools, each a window with a text. Nothing is drawn: the
// tip of a tool is shown while the control is active and the mouse, relayed to the control, last
// moved over that tool; a click or deactivation hides it. The state belongs to the window of class
// "tooltips_class32"; the object only sends it messages.
#pragma once

#include "platform/CWnd.h"

// Tooltip messages.
constexpr UINT TTM_ACTIVATE = WM_USER + 1;
constexpr UINT TTM_ADDTOOL = WM_USER + 4;
constexpr UINT TTM_RELAYEVENT = WM_USER + 7;
constexpr UINT TTM_GETTEXT = WM_USER + 11;
constexpr UINT TTM_UPDATETIPTEXT = WM_USER + 12;
constexpr UINT TTM_GETCURRENTTOOL = WM_USER + 15;

// A tool: the window it belongs to and its text.
struct TOOLINFO {
    HWND hwnd = nullptr;
    LPTSTR lpszText = nullptr; // the text given, or the buffer filled by TTM_GETTEXT
};

class TQ6_PLATFORM_API CToolTipCtrl : public CWnd {
public:
    CToolTipCtrl() = default;

    // Creates the control's window under the window that owns it; active, with no tools.
    BOOL Create(CWnd* parent, DWORD style = 0);

    // The tool's text; empty for a window that is not a tool.
    void GetText(CString& text, CWnd* tool) const;
    // TRUE while a tip is shown; the window of its tool goes into the record when one is given.
    BOOL GetCurrentTool(TOOLINFO* tool) const;

    void Activate(BOOL activate);
    // Adds the window as a tool; a window that is a tool already takes the new text.
    BOOL AddTool(CWnd* tool, LPCTSTR text);
    void UpdateTipText(LPCTSTR text, CWnd* tool); // nothing for a window that is not a tool
    // Lets the control see a mouse message that went to one of its tools.
    void RelayEvent(MSG* message);
};
