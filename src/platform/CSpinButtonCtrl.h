// CSpinButtonCtrl: an up-down control with a range, a position, an acceleration table, a number
// base and a buddy window. Its state belongs to the window of class "msctls_updown32"; the object
// only sends it messages.
#pragma once

#include "platform/CWnd.h"

// Up-down messages.
constexpr UINT UDM_SETBUDDY = WM_USER + 105;
constexpr UINT UDM_GETBUDDY = WM_USER + 106;
constexpr UINT UDM_SETACCEL = WM_USER + 107;
constexpr UINT UDM_GETACCEL = WM_USER + 108;
constexpr UINT UDM_SETBASE = WM_USER + 109;
constexpr UINT UDM_GETBASE = WM_USER + 110;
constexpr UINT UDM_SETRANGE32 = WM_USER + 111;
constexpr UINT UDM_GETRANGE32 = WM_USER + 112;
constexpr UINT UDM_SETPOS32 = WM_USER + 113;
constexpr UINT UDM_GETPOS32 = WM_USER + 114;

// Up-down styles.
constexpr DWORD UDS_SETBUDDYINT = 0x0002;
constexpr DWORD UDS_ALIGNRIGHT = 0x0004;
constexpr DWORD UDS_AUTOBUDDY = 0x0010; // the control before it in the template is its buddy
constexpr DWORD UDS_ARROWKEYS = 0x0020;
constexpr DWORD UDS_NOTHOUSANDS = 0x0080;

// One step of acceleration: after nSec seconds of holding an arrow, the position moves by nInc.
struct UDACCEL {
    UINT nSec = 0;
    UINT nInc = 0;
};

class TQ6_PLATFORM_API CSpinButtonCtrl : public CWnd {
public:
    CSpinButtonCtrl() = default;

    void GetRange32(int& lower, int& upper) const;
    // The position; *error (when given) is TRUE when the position lies outside the current range.
    int GetPos32(BOOL* error = nullptr) const;
    // Copies up to count entries of the acceleration table and returns how many the control has.
    UINT GetAccel(int count, UDACCEL* accel) const;
    UINT GetBase() const;
    CWnd* GetBuddy() const; // null without a buddy or when the buddy has been destroyed

    // Lower may lie above upper; the position is not moved into a new range.
    void SetRange32(int lower, int upper);
    // The position is clamped to the range; returns the previous position. The parent is not notified.
    int SetPos32(int position);
    // Replaces the acceleration table; FALSE, and the table unchanged, for no entries.
    BOOL SetAccel(int count, const UDACCEL* accel);
    // Only 10 and 16 are bases; returns the previous base, or 0 (and the base unchanged) for another.
    int SetBase(int base);
    CWnd* SetBuddy(CWnd* buddy); // returns the previous buddy
};
