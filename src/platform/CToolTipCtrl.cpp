#include "platform/CToolTipCtrl.h"

#include "platform/ControlState.h"
#include "platform/TextBuffer.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Tool {
    HWND window = nullptr;
    std::string text;
};

struct ToolTipState : WindowClassData {
    bool active = true;
    std::vector<Tool> tools;
    std::optional<HWND> shown; // the tool whose tip is shown
};

Tool* FindTool(ToolTipState& state, HWND window)
{
    auto found = std::find_if(
        state.tools.begin(), state.tools.end(), [window](const Tool& tool) { return tool.window == window; });
    return found == state.tools.end() ? nullptr : &*found;
}

void RelayEvent(ToolTipState& state, const MSG& message)
{
    if (message.message == WM_MOUSEMOVE && state.active && FindTool(state, message.hwnd))
        state.shown = message.hwnd;
    else if (message.message == WM_LBUTTONDOWN || message.message == WM_LBUTTONUP)
        state.shown.reset();
}

LRESULT ToolTipProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    ToolTipState* state = ControlState<ToolTipState>(window);
    if (!state)
        return 0;
    auto* info = reinterpret_cast<TOOLINFO*>(lParam);
    switch (message) {
    case TTM_ACTIVATE:
        state->active = wParam != 0;
        if (!state->active)
            state->shown.reset();
        return 0;
    case TTM_ADDTOOL:
        if (!info)
            return FALSE;
        if (Tool* tool = FindTool(*state, info->hwnd))
            tool->text = info->lpszText ? info->lpszText : "";
        else
            state->tools.push_back({ info->hwnd, info->lpszText ? info->lpszText : "" });
        return TRUE;
    case TTM_UPDATETIPTEXT:
        if (Tool* tool = info ? FindTool(*state, info->hwnd) : nullptr)
            tool->text = info->lpszText ? info->lpszText : "";
        return 0;
    case TTM_GETTEXT: {
        if (!info)
            return 0;
        const Tool* tool = FindTool(*state, info->hwnd);
        CopyCut(tool ? tool->text : std::string(), info->lpszText, wParam); // wParam: the buffer's size
        return 0;
    }
    case TTM_GETCURRENTTOOL:
        if (state->shown && info)
            info->hwnd = *state->shown;
        return state->shown ? TRUE : FALSE;
    case TTM_RELAYEVENT:
        if (const MSG* relayed = reinterpret_cast<const MSG*>(lParam))
            RelayEvent(*state, *relayed);
        return 0;
    default:
        return 0;
    }
}

const bool s_registered = (RegisterWindowClass("tooltips_class32", ToolTipProcedure), true);

// A tool's text is at most this long, as the control keeps it.
constexpr std::size_t kTextCapacity = 1024;

} // namespace

BOOL CToolTipCtrl::Create(CWnd* parent, DWORD style)
{
    return CreateEx(0, "tooltips_class32", "", style, RECT {}, parent, 0);
}

void CToolTipCtrl::GetText(CString& text, CWnd* tool) const
{
    std::string buffer(kTextCapacity, '\0');
    TOOLINFO info { tool ? tool->GetSafeHwnd() : nullptr, buffer.data() };
    ::SendMessage(m_hWnd, TTM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(&info));
    text = buffer.c_str();
}

BOOL CToolTipCtrl::GetCurrentTool(TOOLINFO* tool) const
{
    return static_cast<BOOL>(::SendMessage(m_hWnd, TTM_GETCURRENTTOOL, 0, reinterpret_cast<LPARAM>(tool)));
}

void CToolTipCtrl::Activate(BOOL activate) { ::SendMessage(m_hWnd, TTM_ACTIVATE, activate ? 1 : 0); }

BOOL CToolTipCtrl::AddTool(CWnd* tool, LPCTSTR text)
{
    if (!tool)
        return FALSE;
    TOOLINFO info { tool->GetSafeHwnd(), const_cast<LPTSTR>(text) };
    return static_cast<BOOL>(::SendMessage(m_hWnd, TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&info)));
}

void CToolTipCtrl::UpdateTipText(LPCTSTR text, CWnd* tool)
{
    if (!tool)
        return;
    TOOLINFO info { tool->GetSafeHwnd(), const_cast<LPTSTR>(text) };
    ::SendMessage(m_hWnd, TTM_UPDATETIPTEXT, 0, reinterpret_cast<LPARAM>(&info));
}

void CToolTipCtrl::RelayEvent(MSG* message)
{
    ::SendMessage(m_hWnd, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(message));
}
