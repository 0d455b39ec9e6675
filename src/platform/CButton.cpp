#include "platform/CButton.h"

#include "platform/ControlState.h"

namespace {

struct ButtonState : WindowClassData {
    int check = BST_UNCHECKED;
};

LRESULT ButtonProcedure(HWND window, UINT message, WPARAM wParam, LPARAM)
{
    ButtonState* state = ControlState<ButtonState>(window);
    if (!state)
        return 0;
    switch (message) {
    case BM_GETCHECK:
        return state->check;
    case BM_SETCHECK:
        state->check = wParam == BST_UNCHECKED ? BST_UNCHECKED : BST_CHECKED;
        return 0;
    default:
        return 0;
    }
}

const bool s_registered = (RegisterWindowClass("BUTTON", ButtonProcedure), true);

} // namespace

int CButton::GetCheck() const { return static_cast<int>(::SendMessage(m_hWnd, BM_GETCHECK)); }

void CButton::SetCheck(int check) { ::SendMessage(m_hWnd, BM_SETCHECK, static_cast<WPARAM>(check)); }
