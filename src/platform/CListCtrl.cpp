#include "platform/CListCtrl.h"

#include "platform/ControlState.h"
#include "platform/TextBuffer.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct Column {
    std::string text;
    int width = 0;
    int format = LVCFMT_LEFT;
};

struct Row {
    std::vector<std::string> texts; // the item, then its sub-items
    UINT state = 0;
};

struct ListState : WindowClassData {
    std::vector<Column> columns;
    std::vector<Row> rows;
    DWORD extendedStyle = 0;
    HWND header = nullptr;
};

bool IsRow(const ListState& state, int item) { return item >= 0 && static_cast<std::size_t>(item) < state.rows.size(); }

// The list's buffers give their size as an int; one of 0 or less takes nothing.
void CopyText(const std::string& text, LPTSTR buffer, int capacity)
{
    if (capacity > 0)
        CopyCut(text, buffer, static_cast<std::size_t>(capacity));
}

LRESULT SetState(HWND window, ListState& state, int item, const LVITEM& change)
{
    if (!IsRow(state, item))
        return FALSE;
    bool selects = (change.stateMask & LVIS_SELECTED) && (change.state & LVIS_SELECTED);
    if (selects && (GetWindowStyle(window) & LVS_SINGLESEL)) {
        for (Row& row : state.rows)
            row.state &= ~LVIS_SELECTED;
    }
    Row& row = state.rows[static_cast<std::size_t>(item)];
    row.state = (row.state & ~change.stateMask) | (change.state & change.stateMask);
    return TRUE;
}

LRESULT HeaderProcedure(HWND window, UINT message, WPARAM, LPARAM)
{
    if (message != HDM_GETITEMCOUNT)
        return 0;
    auto* list = dynamic_cast<ListState*>(GetWindowClassData(GetParent(window)));
    return list ? static_cast<LRESULT>(list->columns.size()) : 0;
}

LRESULT ListProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    ListState* state = ControlState<ListState>(window);
    if (!state)
        return 0;
    const int index = static_cast<int>(static_cast<std::intptr_t>(wParam));
    switch (message) {
    case LVM_INSERTCOLUMN: {
        auto* column = reinterpret_cast<const LVCOLUMN*>(lParam);
        if (!column || index < 0)
            return -1;
        std::size_t place = std::min<std::size_t>(static_cast<std::size_t>(index), state->columns.size());
        state->columns.insert(state->columns.begin() + static_cast<std::ptrdiff_t>(place),
            Column { column->pszText ? column->pszText : "", column->cx, column->fmt });
        for (Row& row : state->rows) {
            if (row.texts.size() > place)
                row.texts.insert(row.texts.begin() + static_cast<std::ptrdiff_t>(place), std::string());
        }
        return static_cast<LRESULT>(place);
    }
    case LVM_DELETECOLUMN:
        if (index < 0 || static_cast<std::size_t>(index) >= state->columns.size())
            return FALSE;
        state->columns.erase(state->columns.begin() + index);
        for (Row& row : state->rows) {
            if (row.texts.size() > static_cast<std::size_t>(index))
                row.texts.erase(row.texts.begin() + index);
        }
        return TRUE;
    case LVM_GETCOLUMN: {
        auto* column = reinterpret_cast<LVCOLUMN*>(lParam);
        if (!column || index < 0 || static_cast<std::size_t>(index) >= state->columns.size())
            return FALSE;
        const Column& found = state->columns[static_cast<std::size_t>(index)];
        column->fmt = found.format;
        column->cx = found.width;
        CopyText(found.text, column->pszText, column->cchTextMax);
        return TRUE;
    }
    case LVM_GETHEADER:
        if (!IsWindow(state->header))
            state->header = CreateWindowEx(0, "SysHeader32", "", WS_CHILD | WS_VISIBLE, RECT {}, window, 0);
        return reinterpret_cast<LRESULT>(state->header);
    case LVM_INSERTITEM: {
        auto* item = reinterpret_cast<const LVITEM*>(lParam);
        if (!item || item->iItem < 0)
            return -1;
        std::size_t place = std::min<std::size_t>(static_cast<std::size_t>(item->iItem), state->rows.size());
        Row row;
        row.texts.push_back(item->pszText ? item->pszText : "");
        state->rows.insert(state->rows.begin() + static_cast<std::ptrdiff_t>(place), std::move(row));
        return static_cast<LRESULT>(place);
    }
    case LVM_SETITEMTEXT: {
        auto* item = reinterpret_cast<const LVITEM*>(lParam);
        if (!item || !IsRow(*state, index) || item->iSubItem < 0
            || (item->iSubItem > 0 && static_cast<std::size_t>(item->iSubItem) >= state->columns.size()))
            return FALSE;
        auto& texts = state->rows[static_cast<std::size_t>(index)].texts;
        if (texts.size() <= static_cast<std::size_t>(item->iSubItem))
            texts.resize(static_cast<std::size_t>(item->iSubItem) + 1);
        texts[static_cast<std::size_t>(item->iSubItem)] = item->pszText ? item->pszText : "";
        return TRUE;
    }
    case LVM_GETITEMTEXT: {
        auto* item = reinterpret_cast<LVITEM*>(lParam);
        if (!item)
            return 0;
        std::string text;
        if (IsRow(*state, index) && item->iSubItem >= 0) {
            const auto& texts = state->rows[static_cast<std::size_t>(index)].texts;
            if (static_cast<std::size_t>(item->iSubItem) < texts.size())
                text = texts[static_cast<std::size_t>(item->iSubItem)];
        }
        if (item->cchTextMax <= 0) // asks for the length
            return static_cast<LRESULT>(text.size());
        CopyText(text, item->pszText, item->cchTextMax);
        return static_cast<LRESULT>(std::min<std::size_t>(text.size(), static_cast<std::size_t>(item->cchTextMax) - 1));
    }
    case LVM_GETITEMCOUNT:
        return static_cast<LRESULT>(state->rows.size());
    case LVM_DELETEALLITEMS:
        state->rows.clear();
        return TRUE;
    case LVM_GETNEXTITEM:
        for (int row = index + 1; IsRow(*state, row); ++row) {
            if ((state->rows[static_cast<std::size_t>(row)].state & static_cast<UINT>(lParam))
                == static_cast<UINT>(lParam))
                return row;
        }
        return -1;
    case LVM_SETITEMSTATE: {
        auto* item = reinterpret_cast<const LVITEM*>(lParam);
        return item ? SetState(window, *state, index, *item) : FALSE;
    }
    case LVM_SETEXTENDEDLISTVIEWSTYLE: {
        DWORD previous = state->extendedStyle;
        DWORD mask = wParam ? static_cast<DWORD>(wParam) : 0xFFFFFFFFu; // a mask of 0 changes every style
        state->extendedStyle = (previous & ~mask) | (static_cast<DWORD>(lParam) & mask);
        return static_cast<LRESULT>(previous);
    }
    case LVM_GETEXTENDEDLISTVIEWSTYLE:
        return static_cast<LRESULT>(state->extendedStyle);
    default:
        return 0;
    }
}

const bool s_registered
    = (RegisterWindowClass("SysListView32", ListProcedure), RegisterWindowClass("SysHeader32", HeaderProcedure), true);

} // namespace

int CListCtrl::GetItemCount() const { return static_cast<int>(::SendMessage(m_hWnd, LVM_GETITEMCOUNT)); }

CString CListCtrl::GetItemText(int item, int subItem) const
{
    LVITEM query;
    query.iSubItem = subItem;
    auto length = ::SendMessage(m_hWnd, LVM_GETITEMTEXT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&query));
    std::string buffer(static_cast<std::size_t>(length) + 1, '\0');
    query.pszText = buffer.data();
    query.cchTextMax = static_cast<int>(buffer.size());
    ::SendMessage(m_hWnd, LVM_GETITEMTEXT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&query));
    return CString(buffer.c_str());
}

int CListCtrl::GetNextItem(int start, UINT flags) const
{
    return static_cast<int>(
        ::SendMessage(m_hWnd, LVM_GETNEXTITEM, static_cast<WPARAM>(start), static_cast<LPARAM>(flags)));
}

DWORD CListCtrl::GetExtendedStyle() const
{
    return static_cast<DWORD>(::SendMessage(m_hWnd, LVM_GETEXTENDEDLISTVIEWSTYLE));
}

CHeaderCtrl* CListCtrl::GetHeaderCtrl() const
{
    HWND header = reinterpret_cast<HWND>(::SendMessage(m_hWnd, LVM_GETHEADER));
    if (!header)
        return nullptr;
    if (m_header.GetSafeHwnd() != header && !m_header.GetSafeHwnd())
        m_header.SubclassWindow(header);
    return m_header.GetSafeHwnd() == header ? &m_header : nullptr;
}

BOOL CListCtrl::GetColumn(int column, LVCOLUMN* value) const
{
    return static_cast<BOOL>(
        ::SendMessage(m_hWnd, LVM_GETCOLUMN, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(value)));
}

int CListCtrl::InsertColumn(int column, LPCTSTR heading, int format, int width)
{
    LVCOLUMN value;
    value.fmt = format;
    value.cx = width;
    value.pszText = const_cast<LPTSTR>(heading);
    return static_cast<int>(
        ::SendMessage(m_hWnd, LVM_INSERTCOLUMN, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&value)));
}

BOOL CListCtrl::DeleteColumn(int column)
{
    return static_cast<BOOL>(::SendMessage(m_hWnd, LVM_DELETECOLUMN, static_cast<WPARAM>(column)));
}

int CListCtrl::InsertItem(int item, LPCTSTR text)
{
    LVITEM value;
    value.iItem = item;
    value.pszText = const_cast<LPTSTR>(text);
    return static_cast<int>(::SendMessage(m_hWnd, LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&value)));
}

BOOL CListCtrl::SetItemText(int item, int subItem, LPCTSTR text)
{
    LVITEM value;
    value.iSubItem = subItem;
    value.pszText = const_cast<LPTSTR>(text);
    return static_cast<BOOL>(
        ::SendMessage(m_hWnd, LVM_SETITEMTEXT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&value)));
}

BOOL CListCtrl::DeleteAllItems() { return static_cast<BOOL>(::SendMessage(m_hWnd, LVM_DELETEALLITEMS)); }

BOOL CListCtrl::SetItemState(int item, UINT state, UINT mask)
{
    LVITEM value;
    value.state = state;
    value.stateMask = mask;
    return static_cast<BOOL>(
        ::SendMessage(m_hWnd, LVM_SETITEMSTATE, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&value)));
}

DWORD CListCtrl::SetExtendedStyle(DWORD style)
{
    return static_cast<DWORD>(::SendMessage(m_hWnd, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, static_cast<LPARAM>(style)));
}

int CHeaderCtrl::GetItemCount() const { return static_cast<int>(::SendMessage(m_hWnd, HDM_GETITEMCOUNT)); }

void ListViewDoubleClick(HWND list, int row)
{
    LVITEM select;
    select.state = LVIS_SELECTED;
    select.stateMask = LVIS_SELECTED;
    SendMessage(list, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&select));
    NMHDR header;
    header.hwndFrom = list;
    header.idFrom = static_cast<std::uintptr_t>(GetDlgCtrlID(list));
    header.code = NM_DBLCLK;
    SendMessage(GetParent(list), WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
}
