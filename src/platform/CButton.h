// CButton: a check box or radio button. The check state belongs to the window of class "BUTTON";
// the object only sends it messages.
#pragma once

#include "platform/CWnd.h"

// Button messages and check states.
constexpr UINT BM_GETCHECK = 0x00F0;
constexpr UINT BM_SETCHECK = 0x00F1;
constexpr UINT BM_CLICK = 0x00F5; // a mouse click: what the button's style does, then BN_CLICKED
constexpr WORD BN_CLICKED = 0;
constexpr DWORD BS_PUSHBUTTON = 0x0000;
constexpr DWORD BS_DEFPUSHBUTTON = 0x0001;
constexpr DWORD BS_AUTOCHECKBOX = 0x0003;
constexpr DWORD BS_GROUPBOX = 0x0007;
constexpr DWORD BS_AUTORADIOBUTTON = 0x0009;
constexpr DWORD BS_TYPEMASK = 0x000F;
constexpr int BST_UNCHECKED = 0;
constexpr int BST_CHECKED = 1;

class TQ6_PLATFORM_API CButton : public CWnd {
public:
    CButton() = default;

    int GetCheck() const; // BST_CHECKED or BST_UNCHECKED; BST_UNCHECKED without a window

    // Any state other than BST_UNCHECKED checks the button. The parent is not notified.
    void SetCheck(int check);
};

#define ON_BN_CLICKED(id, handler) ON_CONTROL(BN_CLICKED, id, handler)
