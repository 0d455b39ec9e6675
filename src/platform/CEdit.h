// CEdit: a single-line edit control. Its text is the window text (CWnd::SetWindowText and
// CWnd::GetWindowText); its limit belongs to the window of class "EDIT". Setting the text, from
// code too, tells the parent EN_CHANGE; losing the focus tells it EN_KILLFOCUS.
#pragma once

#include "platform/CWnd.h"

// Edit messages.
constexpr UINT EM_LIMITTEXT = 0x00C5;
constexpr UINT EM_GETLIMITTEXT = 0x00D5;
constexpr WORD EN_SETFOCUS = 0x0100;
constexpr WORD EN_KILLFOCUS = 0x0200;
constexpr WORD EN_CHANGE = 0x0300;
constexpr DWORD ES_NUMBER = 0x2000;
constexpr DWORD ES_READONLY = 0x0800;
constexpr DWORD ES_AUTOHSCROLL = 0x0080;

class TQ6_PLATFORM_API CEdit : public CWnd {
public:
    CEdit() = default;

    UINT GetLimitText() const; // 32767 until a limit is set

    // Limits what the user may type, in bytes; 0 sets the largest limit. Text set by the program is
    // not cut, as on Windows.
    void SetLimitText(UINT limit);
};

#define ON_EN_CHANGE(id, handler) ON_CONTROL(EN_CHANGE, id, handler)
#define ON_EN_KILLFOCUS(id, handler) ON_CONTROL(EN_KILLFOCUS, id, handler)
