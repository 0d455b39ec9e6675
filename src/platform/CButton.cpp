#include "platform/CButton.h"

#include "platform/ControlState.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

struct ButtonState : WindowClassData {
    int check = BST_UNCHECKED;
};

bool IsAutoRadio(HWND window)
{
    char className[16] = {};
    GetClassName(window, className, sizeof className);
    return std::strcmp(className, "BUTTON") == 0 && (GetWindowStyle(window) & BS_TYPEMASK) == BS_AUTORADIOBUTTON;
}

// The auto radio button checks itself and unchecks the other auto radio buttons of its group: the
// siblings from the last one at or before it with WS_GROUP up to the next one with WS_GROUP.
void CheckInGroup(HWND window)
{
    CWnd* parent = CWnd::FromHandle(window)->GetParent();
    std::vector<HWND> group;
    for (CWnd* child = parent ? parent->GetWindow(GW_CHILD) : nullptr; child; child = child->GetWindow(GW_HWNDNEXT)) {
        HWND sibling = child->GetSafeHwnd();
        if (GetWindowStyle(sibling) & WS_GROUP) {
            if (std::find(group.begin(), group.end(), window) != group.end())
                break;
            group.clear();
        }
        group.push_back(sibling);
    }
    for (HWND member : group) {
        if (IsAutoRadio(member))
            SendMessage(member, BM_SETCHECK, member == window ? BST_CHECKED : BST_UNCHECKED);
    }
}

void Click(HWND window, ButtonState& state)
{
    if (GetWindowStyle(window) & WS_DISABLED)
        return; // a disabled button takes no click
    switch (GetWindowStyle(window) & BS_TYPEMASK) {
    case BS_AUTOCHECKBOX:
        state.check = state.check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
        break;
    case BS_AUTORADIOBUTTON:
        CheckInGroup(window);
        break;
    default:
        break;
    }
    NotifyParent(window, BN_CLICKED);
}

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
    case BM_CLICK:
        Click(window, *state);
        return 0;
    default:
        return 0;
    }
}

const bool s_registered = (RegisterWindowClass("BUTTON", ButtonProcedure), true);

} // namespace

int CButton::GetCheck() const { return static_cast<int>(::SendMessage(m_hWnd, BM_GETCHECK)); }

void CButton::SetCheck(int check) { ::SendMessage(m_hWnd, BM_SETCHECK, static_cast<WPARAM>(check)); }
