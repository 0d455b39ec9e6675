#include "platform/CEdit.h"

#include "platform/Clipboard.h"
#include "platform/CodePage.h"
#include "platform/ControlState.h"
#include "platform/MessageBeep.h"

#include <algorithm>
#include <string>

namespace {

struct EditState : WindowClassData {
    UINT limit = 32767;
    std::size_t selectionStart = 0; // in bytes; equal to the end when only the caret is there
    std::size_t selectionEnd = 0;
};

constexpr UINT kLargestLimit = 0x7FFFFFFE; // of a single-line edit control
constexpr WPARAM kBackspace = 0x08;
constexpr WPARAM kPaste = 0x16; // Ctrl+V

// The notifications the parent gets of text and focus, as the pages rely on them.
bool NotifyTextAndFocus(HWND window, UINT message)
{
    switch (message) {
    case WM_SETTEXT:
        NotifyParent(window, EN_CHANGE); // also for a text set by code, as the platform does
        return true;
    case WM_SETFOCUS:
        NotifyParent(window, EN_SETFOCUS);
        return true;
    case WM_KILLFOCUS:
        NotifyParent(window, EN_KILLFOCUS);
        return true;
    default:
        return false;
    }
}

std::string Text(HWND window)
{
    std::string text(static_cast<std::size_t>(SendMessage(window, WM_GETTEXTLENGTH)) + 1, '\0');
    SendMessage(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    text.resize(text.size() - 1);
    return text;
}

// The position at or before the given one that does not fall inside a double-byte character.
std::size_t CharacterStart(const std::string& text, std::size_t position)
{
    std::size_t start = 0;
    while (start < position) {
        std::size_t next = start + (IsCp932LeadByte(static_cast<unsigned char>(text[start])) ? 2 : 1);
        if (next > position)
            break;
        start = next;
    }
    return start;
}

void SetSelection(HWND window, EditState& state, WPARAM start, LPARAM end)
{
    const std::string text = Text(window);
    const auto startIndex = static_cast<std::intptr_t>(start);
    const std::size_t last = end < 0 ? text.size() : std::min(static_cast<std::size_t>(end), text.size());
    if (startIndex < 0) {
        state.selectionStart = state.selectionEnd = std::min(state.selectionEnd, text.size());
        return;
    }
    const std::size_t first = std::min(static_cast<std::size_t>(startIndex), text.size());
    state.selectionStart = CharacterStart(text, std::min(first, last));
    state.selectionEnd = CharacterStart(text, std::max(first, last));
}

// The text as the control's case style shows it, double-byte characters folded whole.
std::string CaseStyled(HWND window, const std::string& text)
{
    const DWORD style = GetWindowStyle(window);
    if (!(style & (ES_UPPERCASE | ES_LOWERCASE)))
        return text;
    std::string styled;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        unsigned character = byte;
        if (IsCp932LeadByte(byte) && i + 1 < text.size())
            character = byte << 8 | static_cast<unsigned char>(text[++i]);
        character = (style & ES_UPPERCASE) ? Cp932ToUpper(character) : Cp932ToLower(character);
        if (character > 0xFF)
            styled += static_cast<char>(character >> 8);
        styled += static_cast<char>(character & 0xFF);
    }
    return styled;
}

// Puts the text in place of the selection, cut to what the limit leaves room for, and the caret after it.
void ReplaceSelection(HWND window, EditState& state, const std::string& insertion)
{
    std::string text = Text(window);
    const std::size_t start = std::min(state.selectionStart, text.size());
    const std::size_t end = std::clamp(state.selectionEnd, start, text.size());
    const std::size_t kept = text.size() - (end - start);
    const std::size_t room = state.limit > kept ? state.limit - kept : 0;
    const std::string styled = CaseStyled(window, insertion);
    const std::string inserted = styled.substr(0, Cp932CutLength(styled, room));
    text.replace(start, end - start, inserted);
    SendMessage(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    state.selectionStart = state.selectionEnd = start + inserted.size();
}

void DeleteBackward(HWND window, EditState& state)
{
    if (state.selectionStart == state.selectionEnd) {
        if (state.selectionStart == 0)
            return;
        state.selectionStart = CharacterStart(Text(window), state.selectionStart - 1);
    }
    ReplaceSelection(window, state, "");
}

// Whether the edit's style refuses what a keystroke would insert (empty for Backspace and Ctrl+V): a read-only
// edit refuses every change, a digits-only edit every character but a digit; its paste is not filtered.
bool Refuses(HWND window, const std::string& inserted)
{
    const DWORD style = GetWindowStyle(window);
    if (style & ES_READONLY)
        return true;
    return (style & ES_NUMBER) && !inserted.empty()
        && !(inserted.size() == 1 && inserted[0] >= '0' && inserted[0] <= '9');
}

// What typing a character does: a printable byte, or a double-byte character of the input method,
// replaces the selection; Backspace deletes; Ctrl+V pastes. Other bytes, lead bytes among them, are
// not characters by themselves and do nothing. A keystroke the style refuses beeps and changes nothing.
void TypeCharacter(HWND window, EditState& state, WPARAM character)
{
    std::string inserted;
    if (character > 0xFF && character <= 0xFFFF && IsCp932LeadByte(static_cast<unsigned char>(character >> 8)))
        inserted = { static_cast<char>(character >> 8), static_cast<char>(character & 0xFF) };
    else if (character <= 0xFF && IsCp932Printable(static_cast<unsigned char>(character)))
        inserted = std::string(1, static_cast<char>(character));
    else if (character != kBackspace && character != kPaste)
        return;
    if (Refuses(window, inserted)) {
        MessageBeep(MB_OK);
        return;
    }
    if (character == kBackspace)
        DeleteBackward(window, state);
    else if (character == kPaste)
        SendMessage(window, WM_PASTE);
    else
        ReplaceSelection(window, state, inserted);
}

// A single-line edit takes the clipboard's text up to its first line break; a read-only one takes nothing.
void Paste(HWND window, EditState& state)
{
    if (GetWindowStyle(window) & ES_READONLY)
        return;
    const std::string text = ClipboardText();
    ReplaceSelection(window, state, text.substr(0, text.find_first_of("\r\n")));
}

LRESULT EditProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    EditState* state = ControlState<EditState>(window);
    if (state && message == WM_SETTEXT)
        state->selectionStart = state->selectionEnd = 0; // before the parent hears of the change
    if (NotifyTextAndFocus(window, message))
        return message == WM_SETTEXT ? TRUE : 0;
    if (!state)
        return 0;
    switch (message) {
    case EM_LIMITTEXT:
        state->limit = wParam == 0 ? kLargestLimit : static_cast<UINT>(wParam);
        return 0;
    case EM_GETLIMITTEXT:
        return static_cast<LRESULT>(state->limit);
    case EM_SETSEL:
        SetSelection(window, *state, wParam, lParam);
        return 0;
    case EM_GETSEL:
        return static_cast<LRESULT>(
            MAKELONG(static_cast<WORD>(state->selectionStart), static_cast<WORD>(state->selectionEnd)));
    case WM_CHAR:
    case WM_IME_CHAR:
        TypeCharacter(window, *state, wParam);
        return 0;
    case WM_PASTE:
        Paste(window, *state);
        return 0;
    default:
        return 0;
    }
}

const bool s_registered = (RegisterWindowClass("EDIT", EditProcedure), true);

} // namespace

IMPLEMENT_DYNAMIC(CEdit, CWnd)

UINT CEdit::GetLimitText() const { return static_cast<UINT>(::SendMessage(m_hWnd, EM_GETLIMITTEXT)); }

void CEdit::SetLimitText(UINT limit) { ::SendMessage(m_hWnd, EM_LIMITTEXT, limit); }

void CEdit::GetSel(int& start, int& end) const
{
    const auto selection = static_cast<DWORD>(::SendMessage(m_hWnd, EM_GETSEL));
    start = LOWORD(selection);
    end = HIWORD(selection);
}

void CEdit::SetSel(int start, int end)
{
    ::SendMessage(m_hWnd, EM_SETSEL, static_cast<WPARAM>(start), static_cast<LPARAM>(end));
}
