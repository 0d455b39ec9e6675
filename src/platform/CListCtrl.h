// CListCtrl and CMFCListCtrl: a list view in report style: columns with their header, rows of
// texts (an item and its sub-items) and a selection. The list belongs to the window of class
// "SysListView32"; the object only sends it messages. A double click on a row selects it and tells
// the parent NM_DBLCLK through WM_NOTIFY (ListViewDoubleClick).
#pragma once

#include "platform/CWnd.h"

// List-view messages, styles, states and flags.
constexpr UINT LVM_FIRST = 0x1000;
constexpr UINT LVM_GETITEMCOUNT = LVM_FIRST + 4;
constexpr UINT LVM_DELETEALLITEMS = LVM_FIRST + 9;
constexpr UINT LVM_GETNEXTITEM = LVM_FIRST + 12;
constexpr UINT LVM_GETCOLUMN = LVM_FIRST + 25;
constexpr UINT LVM_DELETECOLUMN = LVM_FIRST + 28;
constexpr UINT LVM_GETHEADER = LVM_FIRST + 31;
constexpr UINT LVM_SETITEMSTATE = LVM_FIRST + 43;
constexpr UINT LVM_SETEXTENDEDLISTVIEWSTYLE = LVM_FIRST + 54;
constexpr UINT LVM_GETEXTENDEDLISTVIEWSTYLE = LVM_FIRST + 55;
constexpr UINT LVM_INSERTITEM = LVM_FIRST + 77;
constexpr UINT LVM_SETITEMTEXT = LVM_FIRST + 116;
constexpr UINT LVM_GETITEMTEXT = LVM_FIRST + 115;
constexpr UINT LVM_INSERTCOLUMN = LVM_FIRST + 97;
constexpr UINT HDM_GETITEMCOUNT = 0x1200;

constexpr DWORD LVS_REPORT = 0x0001;
constexpr DWORD LVS_SINGLESEL = 0x0004;
constexpr DWORD LVS_SHOWSELALWAYS = 0x0008;
constexpr DWORD LVS_NOSORTHEADER = 0x8000;
constexpr DWORD LVS_EX_GRIDLINES = 0x0001;
constexpr DWORD LVS_EX_FULLROWSELECT = 0x0020;
constexpr UINT LVIS_SELECTED = 0x0002;
constexpr UINT LVNI_SELECTED = 0x0002;
constexpr int LVCFMT_LEFT = 0x0000;
constexpr UINT NM_DBLCLK = static_cast<UINT>(-3);

// A column: its text, width and alignment.
struct LVCOLUMN {
    int fmt = LVCFMT_LEFT;
    int cx = 0;
    LPTSTR pszText = nullptr;
    int cchTextMax = 0; // of pszText, when a column is read
};

// An item or sub-item of a row, or a state change.
struct LVITEM {
    int iItem = 0;
    int iSubItem = 0;
    UINT state = 0;
    UINT stateMask = 0;
    LPTSTR pszText = nullptr;
    int cchTextMax = 0; // of pszText, when a text is read
};

class TQ6_PLATFORM_API CHeaderCtrl : public CWnd {
public:
    CHeaderCtrl() = default;

    int GetItemCount() const;
};

class TQ6_PLATFORM_API CListCtrl : public CWnd {
public:
    CListCtrl() = default;

    int GetItemCount() const;
    CString GetItemText(int item, int subItem) const; // empty outside the list
    // The next row after start (-1: from the first) that has the flags' state; -1 when none.
    int GetNextItem(int start, UINT flags) const;
    DWORD GetExtendedStyle() const;
    // The header control of the columns, its item count the number of columns; null without a window.
    CHeaderCtrl* GetHeaderCtrl() const;
    // The text, width and alignment of the column; FALSE outside the columns.
    BOOL GetColumn(int column, LVCOLUMN* value) const;

    // Index of the new column, -1 when it could not be inserted.
    int InsertColumn(int column, LPCTSTR heading, int format = LVCFMT_LEFT, int width = -1);
    BOOL DeleteColumn(int column);
    // Index of the new row (at most the row count), -1 for a negative index.
    int InsertItem(int item, LPCTSTR text);
    BOOL SetItemText(int item, int subItem, LPCTSTR text); // FALSE outside the rows and columns
    BOOL DeleteAllItems();
    // Selecting a row of a single-selection list unselects the others. The parent is not notified.
    BOOL SetItemState(int item, UINT state, UINT mask);
    DWORD SetExtendedStyle(DWORD style); // returns the previous extended style

private:
    mutable CHeaderCtrl m_header;
};

class TQ6_PLATFORM_API CMFCListCtrl : public CListCtrl {
public:
    CMFCListCtrl() = default;
};

// What a double click on the row does: the row becomes the selection and the parent gets NM_DBLCLK.
TQ6_PLATFORM_API void ListViewDoubleClick(HWND list, int row);
