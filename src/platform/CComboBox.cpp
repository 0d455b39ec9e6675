#include "platform/CComboBox.h"

#include "platform/ControlState.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct ListItem {
    std::string text;
    DWORD_PTR data = 0;
};

struct ComboState : WindowClassData {
    std::vector<ListItem> items;
    int selection = -1;
};

bool IsIndex(const ComboState& state, WPARAM index) { return index < state.items.size(); }

// ASCII case is ignored, as Windows sorts its combo boxes without regard to case.
bool TextBefore(const std::string& left, const std::string& right)
{
    return std::lexicographical_compare(left.begin(), left.end(), right.begin(), right.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) < std::tolower(static_cast<unsigned char>(b));
    });
}

LRESULT AddString(HWND window, ComboState& state, const char* text)
{
    ListItem item { text ? text : "", 0 };
    auto position = state.items.end();
    if (GetWindowStyle(window) & CBS_SORT) {
        position = std::upper_bound(state.items.begin(), state.items.end(), item,
            [](const ListItem& a, const ListItem& b) { return TextBefore(a.text, b.text); });
    }
    int index = static_cast<int>(position - state.items.begin());
    state.items.insert(position, std::move(item));
    if (state.selection >= index)
        ++state.selection; // the selection stays on its item
    return index;
}

LRESULT ComboProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    ComboState* state = ControlState<ComboState>(window);
    if (!state)
        return 0;
    switch (message) {
    case CB_ADDSTRING:
        return AddString(window, *state, reinterpret_cast<const char*>(lParam));
    case CB_DELETESTRING:
        if (!IsIndex(*state, wParam))
            return CB_ERR;
        state->items.erase(state->items.begin() + static_cast<std::ptrdiff_t>(wParam));
        if (state->selection == static_cast<int>(wParam))
            state->selection = -1;
        else if (state->selection > static_cast<int>(wParam))
            --state->selection; // the selection stays on its item
        return static_cast<LRESULT>(state->items.size());
    case CB_RESETCONTENT:
        state->items.clear();
        state->selection = -1;
        return CB_OKAY;
    case CB_GETCOUNT:
        return static_cast<LRESULT>(state->items.size());
    case CB_SETCURSEL:
        if (!IsIndex(*state, wParam)) {
            state->selection = -1;
            return CB_ERR;
        }
        state->selection = static_cast<int>(wParam);
        return state->selection;
    case CB_GETCURSEL:
        return state->selection;
    case CB_SETITEMDATA:
        if (!IsIndex(*state, wParam))
            return CB_ERR;
        state->items[wParam].data = static_cast<DWORD_PTR>(lParam);
        return CB_OKAY;
    case CB_GETITEMDATA:
        return IsIndex(*state, wParam) ? static_cast<LRESULT>(state->items[wParam].data) : CB_ERR;
    case CB_GETLBTEXTLEN:
        return IsIndex(*state, wParam) ? static_cast<LRESULT>(state->items[wParam].text.size()) : CB_ERR;
    case CB_GETLBTEXT: {
        char* buffer = reinterpret_cast<char*>(lParam);
        if (!IsIndex(*state, wParam) || !buffer)
            return CB_ERR;
        const std::string& text = state->items[wParam].text; // the buffer holds CB_GETLBTEXTLEN + 1 bytes
        std::memcpy(buffer, text.c_str(), text.size() + 1);
        return static_cast<LRESULT>(text.size());
    }
    default:
        return 0;
    }
}

const bool s_registered = (RegisterWindowClass("COMBOBOX", ComboProcedure), true);

} // namespace

int CComboBox::GetCount() const { return static_cast<int>(::SendMessage(m_hWnd, CB_GETCOUNT)); }

int CComboBox::GetCurSel() const { return static_cast<int>(::SendMessage(m_hWnd, CB_GETCURSEL)); }

DWORD_PTR CComboBox::GetItemData(int index) const
{
    return static_cast<DWORD_PTR>(::SendMessage(m_hWnd, CB_GETITEMDATA, static_cast<WPARAM>(index)));
}

int CComboBox::GetLBTextLen(int index) const
{
    return static_cast<int>(::SendMessage(m_hWnd, CB_GETLBTEXTLEN, static_cast<WPARAM>(index)));
}

void CComboBox::GetLBText(int index, CString& text) const
{
    int length = GetLBTextLen(index);
    if (length < 0) {
        text.Empty();
        return;
    }
    std::string buffer(static_cast<std::size_t>(length) + 1, '\0');
    ::SendMessage(m_hWnd, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer.data()));
    text = buffer.c_str();
}

int CComboBox::AddString(LPCTSTR text)
{
    return static_cast<int>(::SendMessage(m_hWnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)));
}

int CComboBox::DeleteString(UINT index)
{
    return static_cast<int>(::SendMessage(m_hWnd, CB_DELETESTRING, static_cast<WPARAM>(index)));
}

void CComboBox::ResetContent() { ::SendMessage(m_hWnd, CB_RESETCONTENT); }

int CComboBox::SetItemData(int index, DWORD_PTR data)
{
    return static_cast<int>(
        ::SendMessage(m_hWnd, CB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(data)));
}

int CComboBox::SetCurSel(int index)
{
    return static_cast<int>(::SendMessage(m_hWnd, CB_SETCURSEL, static_cast<WPARAM>(index)));
}
