#include "platform/CEdit.h"

#include "platform/ControlState.h"

namespace {

struct EditState : WindowClassData {
    UINT limit = 32767;
};

constexpr UINT kLargestLimit = 0x7FFFFFFE; // of a single-line edit control

// The notifications the parent gets of text and focus, as the pages rely on them.
bool NotifyTextAndFocus(HWND window, UINT message)
{
    switch (message) {
    case WM_SETTEXT:
        NotifyParent(window, EN_CHANGE); // also for a text set by code, as the platform does
        return true;
    case WM_SETFOCUS:
        NotifyParent(window, EN_SETFOCUS);
        return true;
    case WM_KILLFOCUS:
        NotifyParent(window, EN_KILLFOCUS);
        return true;
    default:
        return false;
    }
}

LRESULT EditProcedure(HWND window, UINT message, WPARAM wParam, LPARAM)
{
    if (NotifyTextAndFocus(window, message))
        return message == WM_SETTEXT ? TRUE : 0;
    EditState* state = ControlState<EditState>(window);
    if (!state)
        return 0;
    switch (message) {
    case EM_LIMITTEXT:
        state->limit = wParam == 0 ? kLargestLimit : static_cast<UINT>(wParam);
        return 0;
    case EM_GETLIMITTEXT:
        return static_cast<LRESULT>(state->limit);
    default:
        return 0;
    }
}

const bool s_registered = (RegisterWindowClass("EDIT", EditProcedure), true);

} // namespace

UINT CEdit::GetLimitText() const { return static_cast<UINT>(::SendMessage(m_hWnd, EM_GETLIMITTEXT)); }

void CEdit::SetLimitText(UINT limit) { ::SendMessage(m_hWnd, EM_LIMITTEXT, limit); }
