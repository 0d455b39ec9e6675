#include "PageDriver.h"

#include "HostFrame.h"

#include "platform/CButton.h"
#include "platform/CComboBox.h"
#include "platform/CEdit.h"
#include "platform/CListCtrl.h"
#include "platform/CPropertySheet.h"
#include "platform/CSpinButtonCtrl.h"

#include <vector>

namespace {

constexpr const char* kSheetClass = "SysTabControl32";

std::string ClassOf(HWND window)
{
    char name[64] = {};
    GetClassName(window, name, sizeof name);
    return name;
}

std::string TextOf(HWND window)
{
    CString text;
    CWnd::FromHandle(window)->GetWindowText(text);
    return text.Str();
}

std::vector<HWND> Children(HWND window)
{
    std::vector<HWND> children;
    CWnd* parent = CWnd::FromHandle(window);
    for (CWnd* child = parent ? parent->GetWindow(GW_CHILD) : nullptr; child; child = child->GetWindow(GW_HWNDNEXT))
        children.push_back(child->GetSafeHwnd());
    return children;
}

bool IsVisible(HWND window) { return (GetWindowStyle(window) & WS_VISIBLE) != 0; }

bool IsEnabled(HWND window) { return (GetWindowStyle(window) & WS_DISABLED) == 0; }

// The kind of a control as the output names it.
std::string Kind(HWND window)
{
    const std::string className = ClassOf(window);
    const DWORD style = GetWindowStyle(window);
    if (className == "BUTTON") {
        switch (style & BS_TYPEMASK) {
        case BS_GROUPBOX:
            return "group";
        case BS_AUTOCHECKBOX:
            return "check";
        case BS_AUTORADIOBUTTON:
            return "radio";
        default:
            return "button";
        }
    }
    if (className == "EDIT")
        return "edit";
    if (className == "STATIC")
        return "static";
    if (className == "COMBOBOX")
        return "combo";
    if (className == "msctls_updown32")
        return "spin";
    if (className == "SysListView32")
        return "list";
    if (className == kSheetClass)
        return "sheet";
    return className;
}

std::string ComboItems(HWND combo)
{
    std::string items;
    const auto count = SendMessage(combo, CB_GETCOUNT);
    for (LRESULT i = 0; i < count; ++i) {
        std::string text(
            static_cast<std::size_t>(SendMessage(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(i))) + 1, '\0');
        SendMessage(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text.data()));
        items += (i ? "|" : "") + std::string(text.c_str());
    }
    return items;
}

std::string ListCell(HWND list, int row, int column)
{
    char text[512] = {};
    LVITEM item;
    item.iSubItem = column;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    SendMessage(list, LVM_GETITEMTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    return text;
}

void ShowList(HWND list, std::string& line)
{
    std::vector<std::string> columns;
    for (int i = 0;; ++i) {
        char text[256] = {};
        LVCOLUMN column;
        column.pszText = text;
        column.cchTextMax = sizeof text;
        if (!SendMessage(list, LVM_GETCOLUMN, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&column)))
            break;
        columns.push_back(text);
    }
    line += " columns=\"";
    for (std::size_t i = 0; i < columns.size(); ++i)
        line += (i ? "|" : "") + columns[i];
    line += "\"";
    PrintLine(line);
    const auto rows = SendMessage(list, LVM_GETITEMCOUNT);
    for (int row = 0; row < rows; ++row) {
        std::string text = "row " + std::to_string(row) + ":";
        for (std::size_t column = 0; column < std::max<std::size_t>(columns.size(), 1); ++column)
            text += (column ? " | " : " ") + ListCell(list, row, static_cast<int>(column));
        PrintLine(text);
    }
}

void ShowControls(HWND window);

void ShowSheet(HWND sheet)
{
    HWND active = nullptr;
    int index = 0;
    for (HWND page : Children(sheet)) {
        const bool shown = IsVisible(page);
        PrintLine("tab " + std::to_string(index++) + ": " + TextOf(page) + (shown ? " (active)" : ""));
        if (shown && !active)
            active = page;
    }
    if (active)
        ShowControls(active);
}

void ShowControls(HWND window)
{
    for (HWND control : Children(window)) {
        const std::string kind = Kind(control);
        std::string line = "control " + std::to_string(GetDlgCtrlID(control)) + " " + kind + " text=\""
            + TextOf(control) + "\" enabled=" + (IsEnabled(control) ? "1" : "0")
            + " visible=" + (IsVisible(control) ? "1" : "0");
        if (kind == "check" || kind == "radio")
            line += std::string(" checked=") + (SendMessage(control, BM_GETCHECK) == BST_CHECKED ? "1" : "0");
        if (kind == "combo")
            line += " sel=" + std::to_string(SendMessage(control, CB_GETCURSEL)) + " items=\"" + ComboItems(control)
                + "\"";
        if (kind == "spin") {
            int lower = 0;
            int upper = 0;
            SendMessage(control, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower), reinterpret_cast<LPARAM>(&upper));
            line += " range=" + std::to_string(lower) + ".." + std::to_string(upper)
                + " pos=" + std::to_string(SendMessage(control, UDM_GETPOS32));
        }
        if (kind == "list") {
            ShowList(control, line);
            continue;
        }
        PrintLine(line);
        if (kind == "sheet")
            ShowSheet(control);
    }
}

} // namespace

PageDriver::PageDriver(HWND window)
    : m_window(window)
{
}

void PageDriver::Show() const { ShowControls(m_window); }

HWND PageDriver::Sheet() const
{
    for (HWND control : Children(m_window)) {
        if (ClassOf(control) == kSheetClass)
            return control;
    }
    return nullptr;
}

HWND PageDriver::Find(int id) const
{
    std::vector<HWND> candidates = Children(m_window);
    if (HWND sheet = Sheet()) {
        for (HWND page : Children(sheet)) {
            if (IsVisible(page)) {
                std::vector<HWND> controls = Children(page);
                candidates.insert(candidates.end(), controls.begin(), controls.end());
            }
        }
    }
    for (HWND control : candidates) {
        if (GetDlgCtrlID(control) == id && id != IDC_STATIC)
            return control;
    }
    return nullptr;
}

HWND PageDriver::Usable(int id, const char* className, std::string& reason) const
{
    HWND control = Find(id);
    if (!control)
        reason = "no such control";
    else if (ClassOf(control) != className)
        reason = "not a control of that kind";
    else if (!IsVisible(control))
        reason = "hidden";
    else if (!IsEnabled(control))
        reason = "disabled";
    else
        return control;
    return nullptr;
}

std::string PageDriver::Set(int id, const std::string& cp932Text) const
{
    std::string reason;
    HWND edit = Usable(id, "EDIT", reason);
    if (!edit)
        return reason;
    if (GetWindowStyle(edit) & ES_READONLY)
        return "read-only";
    SetFocus(edit);
    SendMessage(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(cp932Text.c_str()));
    return {};
}

std::string PageDriver::Leave(int id) const
{
    std::string reason;
    HWND edit = Usable(id, "EDIT", reason);
    if (!edit)
        return reason;
    SetFocus(edit);
    SetFocus(nullptr);
    return {};
}

std::string PageDriver::Click(int id) const
{
    std::string reason;
    HWND button = Usable(id, "BUTTON", reason);
    if (!button)
        return reason;
    if ((GetWindowStyle(button) & BS_TYPEMASK) == BS_GROUPBOX)
        return "not a control of that kind";
    SendMessage(button, BM_CLICK);
    return {};
}

std::string PageDriver::Select(int id, int index) const
{
    std::string reason;
    HWND combo = Usable(id, "COMBOBOX", reason);
    if (!combo)
        return reason;
    if (index < 0 || index >= SendMessage(combo, CB_GETCOUNT))
        return "no such item";
    SendMessage(combo, CB_SETCURSEL, static_cast<WPARAM>(index));
    NotifyParent(combo, CBN_SELCHANGE); // what the list tells its parent when the user picks
    return {};
}

std::string PageDriver::DoubleClick(int id, int row) const
{
    std::string reason;
    HWND list = Usable(id, "SysListView32", reason);
    if (!list)
        return reason;
    if (row < 0 || row >= SendMessage(list, LVM_GETITEMCOUNT))
        return "no such row";
    ListViewDoubleClick(list, row);
    return {};
}

std::string PageDriver::Tab(int index) const
{
    HWND sheet = Sheet();
    if (!sheet)
        return "no property sheet";
    if (!IsVisible(sheet) || !IsEnabled(sheet))
        return IsVisible(sheet) ? "disabled" : "hidden";
    if (index < 0 || static_cast<std::size_t>(index) >= Children(sheet).size())
        return "no such tab";
    return SendMessage(sheet, PSM_SETCURSEL, static_cast<WPARAM>(index)) ? std::string() : "refused by the page";
}
