#include "platform/CEdit.h"

#include "platform/ControlState.h"

namespace {

struct EditState : WindowClassData {
    UINT limit = 32767;
};

constexpr UINT kLargestLimit = 0x7FFFFFFE; // of a single-line edit control

LRESULT EditProcedure(HWND window, UINT message, WPARAM wParam, LPARAM)
{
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
