// CComboBox: a combo box with a list of texts, each with an item data word, and a selection. The
// list belongs to the window of class "COMBOBOX"; the object only sends it messages.
#pragma once

#include "platform/CWnd.h"

// Combo-box messages, results and styles.
constexpr UINT CB_ADDSTRING = 0x0143;
constexpr UINT CB_DELETESTRING = 0x0144;
constexpr UINT CB_GETCOUNT = 0x0146;
constexpr UINT CB_GETCURSEL = 0x0147;
constexpr UINT CB_GETLBTEXT = 0x0148;
constexpr UINT CB_GETLBTEXTLEN = 0x0149;
constexpr UINT CB_RESETCONTENT = 0x014B;
constexpr UINT CB_SETCURSEL = 0x014E;
constexpr UINT CB_GETITEMDATA = 0x0150;
constexpr UINT CB_SETITEMDATA = 0x0151;
constexpr LRESULT CB_OKAY = 0;
constexpr LRESULT CB_ERR = -1;
constexpr DWORD CBS_SORT = 0x0100; // the list keeps its texts in order, ignoring ASCII case
constexpr DWORD CBS_DROPDOWNLIST = 0x0003;
constexpr WORD CBN_SELCHANGE = 1; // only when the user picks an item, never for CB_SETCURSEL

class TQ6_PLATFORM_API CComboBox : public CWnd {
public:
    CComboBox() = default;

    int GetCount() const;
    int GetCurSel() const; // CB_ERR when nothing is selected
    DWORD_PTR GetItemData(int index) const; // CB_ERR for an index outside the list
    int GetLBTextLen(int index) const; // CB_ERR for an index outside the list
    void GetLBText(int index, CString& text) const; // empty for an index outside the list

    // The index of the new item (at the end, or in order with CBS_SORT); a new item's data is 0.
    int AddString(LPCTSTR text);
    // The count left, CB_ERR for an index outside the list; a deleted selected item leaves none.
    int DeleteString(UINT index);
    void ResetContent();
    int SetItemData(int index, DWORD_PTR data); // CB_ERR for an index outside the list
    // Selects the item and returns its index; -1 or an index outside the list clears the
    // selection and returns CB_ERR. The parent is not notified.
    int SetCurSel(int index);
};

#define ON_CBN_SELCHANGE(id, handler) ON_CONTROL(CBN_SELCHANGE, id, handler)
