#include "ControlReplay.h"

#include "platform/CButton.h"
#include "platform/CComboBox.h"
#include "platform/CListCtrl.h"
#include "platform/CSpinButtonCtrl.h"

#include <algorithm>
#include <optional>

namespace {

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

std::string ComboItem(HWND combo, LRESULT index)
{
    std::string text(
        static_cast<std::size_t>(SendMessage(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(index))) + 1, '\0');
    SendMessage(combo, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    return text.c_str();
}

std::string ListCell(HWND list, int row, int column)
{
    LVITEM item;
    item.iSubItem = column;
    std::string text(static_cast<std::size_t>(
                         SendMessage(list, LVM_GETITEMTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item)))
            + 1,
        '\0');
    item.pszText = text.data();
    item.cchTextMax = static_cast<int>(text.size());
    SendMessage(list, LVM_GETITEMTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    return text.c_str();
}

std::vector<std::string> ListHeadings(HWND list)
{
    std::vector<std::string> headings;
    for (int i = 0;; ++i) {
        char text[256] = {};
        LVCOLUMN column;
        column.pszText = text;
        column.cchTextMax = sizeof text;
        if (!SendMessage(list, LVM_GETCOLUMN, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&column)))
            return headings;
        headings.push_back(text);
    }
}

} // namespace

std::optional<ControlReplay::Kind> ControlReplay::KindOf(const std::string& className, DWORD style, int id)
{
    if (className == "EDIT")
        return Kind::Edit;
    if (className == "STATIC" && id != IDC_STATIC)
        return Kind::Static;
    if (className == "BUTTON"
        && ((style & BS_TYPEMASK) == BS_AUTOCHECKBOX || (style & BS_TYPEMASK) == BS_AUTORADIOBUTTON))
        return Kind::Check;
    if (className == "COMBOBOX")
        return Kind::Combo;
    if (className == "msctls_updown32")
        return Kind::Spin;
    if (className == "SysListView32")
        return Kind::List;
    return std::nullopt;
}

ControlReplay::ControlReplay(HWND window, const std::vector<int>& only)
{
    m_parent.Create(nullptr, "floor", 0, RECT { 0, 0, 640, 480 }, nullptr, 0);
    Read(window, only);
    MakeCopies();
}

ControlReplay::~ControlReplay() { m_parent.DestroyWindow(); }

void ControlReplay::DestroyCopies()
{
    for (Control& control : m_controls) {
        if (control.copy)
            control.copy->DestroyWindow();
        control.copy = nullptr;
    }
}

void ControlReplay::MakeCopies()
{
    for (Control& control : m_controls) {
        if (!control.copy)
            Copy(control);
    }
}

void ControlReplay::Read(HWND window, const std::vector<int>& only)
{
    CWnd* parent = CWnd::FromHandle(window);
    for (CWnd* child = parent ? parent->GetWindow(GW_CHILD) : nullptr; child; child = child->GetWindow(GW_HWNDNEXT)) {
        HWND control = child->GetSafeHwnd();
        const std::string className = ClassOf(control);
        const DWORD style = GetWindowStyle(control);
        const int id = GetDlgCtrlID(control);
        const std::optional<Kind> kind = KindOf(className, style, id);
        const bool wanted = only.empty() || std::find(only.begin(), only.end(), id) != only.end();
        if (kind && wanted) {
            Control state;
            state.kind = *kind;
            state.className = className;
            state.style = style;
            state.id = id;
            state.enabled = (style & WS_DISABLED) == 0;
            switch (state.kind) {
            case Kind::Edit:
            case Kind::Static:
                state.text = TextOf(control);
                break;
            case Kind::Check:
                state.check = SendMessage(control, BM_GETCHECK);
                break;
            case Kind::Combo:
                for (LRESULT i = 0, count = SendMessage(control, CB_GETCOUNT); i < count; ++i)
                    state.items.push_back(ComboItem(control, i));
                state.selection = SendMessage(control, CB_GETCURSEL);
                break;
            case Kind::Spin:
                SendMessage(control, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&state.lower),
                    reinterpret_cast<LPARAM>(&state.upper));
                state.position = static_cast<int>(SendMessage(control, UDM_GETPOS32));
                break;
            case Kind::List: {
                state.headings = ListHeadings(control);
                const auto rows = static_cast<int>(SendMessage(control, LVM_GETITEMCOUNT));
                for (int row = 0; row < rows; ++row) {
                    for (std::size_t column = 0; column < state.headings.size(); ++column)
                        state.items.push_back(ListCell(control, row, static_cast<int>(column)));
                }
                break;
            }
            }
            m_controls.push_back(std::move(state));
        }
        Read(control, only);
    }
}

void ControlReplay::Copy(Control& control)
{
    HWND copy = CreateWindowEx(0, control.className.c_str(), "", control.style | WS_CHILD, RECT { 0, 0, 80, 20 },
        m_parent.GetSafeHwnd(), control.id);
    control.copy = CWnd::FromHandle(copy);
    if (control.kind != Kind::List)
        return;
    int index = 0;
    for (const std::string& heading : control.headings) {
        LVCOLUMN column;
        column.pszText = const_cast<LPTSTR>(heading.c_str());
        SendMessage(copy, LVM_INSERTCOLUMN, static_cast<WPARAM>(index++), reinterpret_cast<LPARAM>(&column));
    }
}

void ControlReplay::Apply() const
{
    for (const Control& control : m_controls) {
        HWND copy = control.copy->GetSafeHwnd();
        switch (control.kind) {
        case Kind::Edit:
        case Kind::Static:
            SendMessage(copy, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(control.text.c_str()));
            break;
        case Kind::Check:
            SendMessage(copy, BM_SETCHECK, static_cast<WPARAM>(control.check));
            break;
        case Kind::Combo:
            SendMessage(copy, CB_RESETCONTENT);
            for (const std::string& item : control.items)
                SendMessage(copy, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
            SendMessage(copy, CB_SETCURSEL, static_cast<WPARAM>(control.selection));
            break;
        case Kind::Spin:
            SendMessage(copy, UDM_SETRANGE32, static_cast<WPARAM>(control.lower), static_cast<LPARAM>(control.upper));
            SendMessage(copy, UDM_SETPOS32, 0, static_cast<LPARAM>(control.position));
            break;
        case Kind::List: {
            SendMessage(copy, LVM_DELETEALLITEMS);
            const std::size_t columns = std::max<std::size_t>(control.headings.size(), 1);
            for (std::size_t cell = 0; cell < control.items.size(); ++cell) {
                LVITEM item;
                item.iItem = static_cast<int>(cell / columns);
                item.iSubItem = static_cast<int>(cell % columns);
                item.pszText = const_cast<LPTSTR>(control.items[cell].c_str());
                if (item.iSubItem == 0)
                    SendMessage(copy, LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&item));
                else
                    SendMessage(
                        copy, LVM_SETITEMTEXT, static_cast<WPARAM>(item.iItem), reinterpret_cast<LPARAM>(&item));
            }
            break;
        }
        }
        if (control.kind != Kind::Static)
            control.copy->EnableWindow(control.enabled ? TRUE : FALSE);
    }
}

void ControlReplay::Read() const
{
    for (const Control& control : m_controls) {
        HWND copy = control.copy->GetSafeHwnd();
        switch (control.kind) {
        case Kind::Edit:
        case Kind::Static:
            TextOf(copy);
            break;
        case Kind::Check:
            SendMessage(copy, BM_GETCHECK);
            break;
        case Kind::Combo:
            if (const LRESULT selection = SendMessage(copy, CB_GETCURSEL); selection >= 0)
                ComboItem(copy, selection);
            break;
        case Kind::Spin:
            SendMessage(copy, UDM_GETPOS32);
            break;
        case Kind::List:
            for (int row = 0, rows = static_cast<int>(SendMessage(copy, LVM_GETITEMCOUNT)); row < rows; ++row) {
                for (std::size_t column = 0; column < control.headings.size(); ++column)
                    ListCell(copy, row, static_cast<int>(column));
            }
            break;
        }
    }
}
