// CEdit: a single-line edit control. Its text is the window text (CWnd::SetWindowText and
// CWnd::GetWindowText); its limit belongs to the window of class "EDIT".
#pragma once

#include "platform/CWnd.h"

// Edit messages.
constexpr UINT EM_LIMITTEXT = 0x00C5;
constexpr UINT EM_GETLIMITTEXT = 0x00D5;

class TQ6_PLATFORM_API CEdit : public CWnd {
public:
    CEdit() = default;

    UINT GetLimitText() const; // 32767 until a limit is set

    // Limits what the user may type, in bytes; 0 sets the largest limit. Text set by the program is
    // not cut, as on Windows.
    void SetLimitText(UINT limit);
};
