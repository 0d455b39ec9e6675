// CEdit: a single-line edit control. Its text is the window text (CWnd::SetWindowText and
// CWnd::GetWindowText); its limit, its selection and what typing does belong to the window of class
// "EDIT". Setting the text, from code too, puts the caret at its start and tells the parent EN_CHANGE;
// losing the focus tells it EN_KILLFOCUS. A read-only edit refuses typing and pasting, a digits-only edit
// every typed character but a digit, each keystroke with the beep; a paste into a digits-only edit is
// not filtered, and text set by the program is taken whatever the style, as on Windows.
#pragma once

#include "platform/CWnd.h"

// Edit messages and styles.
constexpr UINT EM_GETSEL = 0x00B0;
constexpr UINT EM_SETSEL = 0x00B1;
constexpr UINT EM_LIMITTEXT = 0x00C5;
constexpr UINT EM_GETLIMITTEXT = 0x00D5;
constexpr WORD EN_SETFOCUS = 0x0100;
constexpr WORD EN_KILLFOCUS = 0x0200;
constexpr WORD EN_CHANGE = 0x0300;
constexpr DWORD ES_NUMBER = 0x2000;
constexpr DWORD ES_READONLY = 0x0800;
constexpr DWORD ES_AUTOHSCROLL = 0x0080;
constexpr DWORD ES_UPPERCASE = 0x0008; // what is typed or pasted is shown in upper case
constexpr DWORD ES_LOWERCASE = 0x0010;

class TQ6_PLATFORM_API CEdit : public CWnd {
    DECLARE_DYNAMIC(CEdit)

public:
    CEdit() = default;

    UINT GetLimitText() const; // 32767 until a limit is set
    // The selection in bytes, from its start to its end; both are the caret when nothing is selected.
    void GetSel(int& start, int& end) const;

    // Limits what the user may type, in bytes; 0 sets the largest limit. Text set by the program is
    // not cut, as on Windows.
    void SetLimitText(UINT limit);
    // Selects from start to end, both kept within the text; an end of -1 is the text's end, and a
    // start of -1 leaves only the caret, at the selection's end.
    void SetSel(int start, int end);
};

#define ON_EN_CHANGE(id, handler) ON_CONTROL(EN_CHANGE, id, handler)
#define ON_EN_KILLFOCUS(id, handler) ON_CONTROL(EN_KILLFOCUS, id, handler)
