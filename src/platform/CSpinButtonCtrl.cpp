#include "platform/CSpinButtonCtrl.h"

#include "platform/ControlState.h"

#include <algorithm>
#include <vector>

namespace {

struct UpDownState : WindowClassData {
    // The range of a new up-down control runs from 100 down to 0, as on Windows.
    int lower = 100;
    int upper = 0;
    int position = 0;
    std::vector<UDACCEL> accel { UDACCEL { 0, 1 } };
    int base = 10;
    HWND buddy = nullptr;
};

bool InRange(const UpDownState& state, int position)
{
    return position >= std::min(state.lower, state.upper) && position <= std::max(state.lower, state.upper);
}

int Clamped(const UpDownState& state, int position)
{
    return std::clamp(position, std::min(state.lower, state.upper), std::max(state.lower, state.upper));
}

LRESULT UpDownProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    UpDownState* state = ControlState<UpDownState>(window);
    if (!state)
        return 0;
    switch (message) {
    case UDM_SETRANGE32:
        state->lower = static_cast<int>(wParam);
        state->upper = static_cast<int>(lParam);
        return 0;
    case UDM_GETRANGE32:
        if (wParam)
            *reinterpret_cast<int*>(wParam) = state->lower;
        if (lParam)
            *reinterpret_cast<int*>(lParam) = state->upper;
        return 0;
    case UDM_SETPOS32: {
        int previous = state->position;
        state->position = Clamped(*state, static_cast<int>(lParam));
        return previous;
    }
    case UDM_GETPOS32:
        if (lParam)
            *reinterpret_cast<BOOL*>(lParam) = InRange(*state, state->position) ? FALSE : TRUE;
        return state->position;
    case UDM_SETACCEL: {
        const UDACCEL* accel = reinterpret_cast<const UDACCEL*>(lParam);
        if (wParam == 0 || !accel)
            return FALSE;
        state->accel.assign(accel, accel + wParam);
        return TRUE;
    }
    case UDM_GETACCEL: {
        UDACCEL* accel = reinterpret_cast<UDACCEL*>(lParam);
        if (accel)
            std::copy_n(state->accel.begin(), std::min<std::size_t>(wParam, state->accel.size()), accel);
        return static_cast<LRESULT>(state->accel.size());
    }
    case UDM_SETBASE: {
        if (wParam != 10 && wParam != 16)
            return 0;
        int previous = state->base;
        state->base = static_cast<int>(wParam);
        return previous;
    }
    case UDM_GETBASE:
        return state->base;
    case UDM_SETBUDDY: {
        HWND previous = state->buddy;
        state->buddy = reinterpret_cast<HWND>(wParam);
        return reinterpret_cast<LRESULT>(previous);
    }
    case UDM_GETBUDDY:
        return reinterpret_cast<LRESULT>(state->buddy);
    default:
        return 0;
    }
}

const bool s_registered = (RegisterWindowClass("msctls_updown32", UpDownProcedure), true);

} // namespace

void CSpinButtonCtrl::GetRange32(int& lower, int& upper) const
{
    lower = upper = 0;
    ::SendMessage(m_hWnd, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower), reinterpret_cast<LPARAM>(&upper));
}

int CSpinButtonCtrl::GetPos32(BOOL* error) const
{
    if (error)
        *error = TRUE; // stays so without a window
    return static_cast<int>(::SendMessage(m_hWnd, UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(error)));
}

UINT CSpinButtonCtrl::GetAccel(int count, UDACCEL* accel) const
{
    return static_cast<UINT>(
        ::SendMessage(m_hWnd, UDM_GETACCEL, static_cast<WPARAM>(std::max(count, 0)), reinterpret_cast<LPARAM>(accel)));
}

UINT CSpinButtonCtrl::GetBase() const { return static_cast<UINT>(::SendMessage(m_hWnd, UDM_GETBASE)); }

CWnd* CSpinButtonCtrl::GetBuddy() const
{
    return CWnd::FromHandle(reinterpret_cast<HWND>(::SendMessage(m_hWnd, UDM_GETBUDDY)));
}

void CSpinButtonCtrl::SetRange32(int lower, int upper)
{
    ::SendMessage(m_hWnd, UDM_SETRANGE32, static_cast<WPARAM>(lower), static_cast<LPARAM>(upper));
}

int CSpinButtonCtrl::SetPos32(int position)
{
    return static_cast<int>(::SendMessage(m_hWnd, UDM_SETPOS32, 0, static_cast<LPARAM>(position)));
}

BOOL CSpinButtonCtrl::SetAccel(int count, const UDACCEL* accel)
{
    return static_cast<BOOL>(
        ::SendMessage(m_hWnd, UDM_SETACCEL, static_cast<WPARAM>(std::max(count, 0)), reinterpret_cast<LPARAM>(accel)));
}

int CSpinButtonCtrl::SetBase(int base)
{
    return static_cast<int>(::SendMessage(m_hWnd, UDM_SETBASE, static_cast<WPARAM>(std::max(base, 0))));
}

CWnd* CSpinButtonCtrl::SetBuddy(CWnd* buddy)
{
    HWND window = buddy ? buddy->GetSafeHwnd() : nullptr;
    return CWnd::FromHandle(
        reinterpret_cast<HWND>(::SendMessage(m_hWnd, UDM_SETBUDDY, reinterpret_cast<WPARAM>(window))));
}
