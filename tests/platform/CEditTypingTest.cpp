// What the edit control does with typed, pasted and input-method characters.
#include "platform/CEdit.h"

#include "platform/Clipboard.h"
#include "platform/CodePage.h"
#include "platform/ControlParent.h"
#include "platform/MessageBeep.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

int s_beeps = 0;

void CountBeep(UINT) { ++s_beeps; }

class EditTyping : public ::testing::Test {
protected:
    void Make(DWORD style, const char* text)
    {
        ASSERT_TRUE(edit.Create("EDIT", text, WS_CHILD | style, RECT {}, &parent, 300));
    }
    void Type(const std::string& text)
    {
        for (unsigned char byte : text)
            edit.SendMessage(WM_CHAR, byte);
    }
    std::string Text() const
    {
        CString text;
        edit.GetWindowText(text);
        return text.Str();
    }

    ControlParent parent;
    CEdit edit;
};

} // namespace

TEST_F(EditTyping, SettingTheTextPutsTheCaretAtItsStart)
{
    Make(0, "");
    edit.SetWindowText("tail");
    Type("ab");
    EXPECT_EQ(Text(), "abtail");
    int start = -1;
    int end = -1;
    edit.GetSel(start, end);
    EXPECT_EQ(start, 2);
    EXPECT_EQ(end, 2);
}

TEST_F(EditTyping, ACharacterReplacesTheSelection)
{
    const struct {
        const char* name;
        int start, end;
        const char* expected;
    } cases[] = {
        { "all", 0, -1, "x" },
        { "middle", 1, 3, "axde" },
        { "reversed", 3, 1, "axde" },
        { "caret at the end", -1, -1, "abcdex" }, // -1 keeps the caret at the selection's end
        { "past the end", 2, 99, "abx" },
        { "caret", 2, 2, "abxcde" },
    };
    Make(0, "");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        edit.SetWindowText("abcde");
        edit.SetSel(0, -1);
        edit.SetSel(c.start, c.end);
        Type("x");
        EXPECT_EQ(Text(), c.expected);
    }
}

TEST_F(EditTyping, BackspaceDeletesTheSelectionOrTheCharacterBeforeTheCaret)
{
    Make(0, "");
    const std::string text = "a" + Utf8ToCp932("あ"); // a double-byte character last
    edit.SetWindowText(text.c_str());
    edit.SetSel(0, -1);
    edit.SetSel(-1, -1);
    Type("\b");
    EXPECT_EQ(Text(), "a") << "the whole double-byte character goes";
    Type("\b\b");
    EXPECT_EQ(Text(), "");
    edit.SetWindowText("abc");
    edit.SetSel(0, 2);
    Type("\b");
    EXPECT_EQ(Text(), "c");
}

TEST_F(EditTyping, ControlCharactersAndLoneBytesInsertNothing)
{
    Make(0, "");
    edit.SetWindowText("ab");
    const int notifiedOfTheText = parent.Notifications();
    for (WPARAM character : { 0x01u, 0x0Du, 0x1Bu, 0x7Fu, 0x81u, 0xA0u, 0xFDu })
        edit.SendMessage(WM_CHAR, character);
    EXPECT_EQ(Text(), "ab");
    EXPECT_EQ(parent.Notifications(), notifiedOfTheText) << "typing that changes nothing tells the parent nothing";
}

TEST_F(EditTyping, TheInputMethodInsertsADoubleByteCharacterWhole)
{
    Make(0, "");
    const std::string a = Utf8ToCp932("ア"); // 0x83 0x41: its trail byte looks like 'A'
    ASSERT_EQ(a.size(), 2u);
    edit.SendMessage(WM_IME_CHAR, static_cast<unsigned char>(a[0]) << 8 | static_cast<unsigned char>(a[1]));
    Type("1");
    EXPECT_EQ(Text(), a + "1");
}

TEST_F(EditTyping, CaseStylesFoldTypedAndPastedLetters)
{
    const std::string fullWidthLowerA = Utf8ToCp932("ａ");
    const std::string fullWidthUpperA = Utf8ToCp932("Ａ");
    const std::string katakana = Utf8ToCp932("ア");
    const struct {
        const char* name;
        DWORD style;
        std::string typed;
        std::string expected;
    } cases[] = {
        { "none", 0, "aB1", "aB1" },
        { "upper", ES_UPPERCASE, "aB1-", "AB1-" },
        { "lower", ES_LOWERCASE, "aB1-", "ab1-" },
        { "upper, full width", ES_UPPERCASE, fullWidthLowerA, fullWidthUpperA },
        { "lower, full width", ES_LOWERCASE, fullWidthUpperA, fullWidthLowerA },
        { "a trail byte is not a letter", ES_LOWERCASE, katakana, katakana },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ControlParent owner;
        CEdit typed;
        ASSERT_TRUE(typed.Create("EDIT", "", WS_CHILD | c.style, RECT {}, &owner, 1));
        SetClipboardText(c.typed);
        typed.SendMessage(WM_CHAR, 0x16); // Ctrl+V
        CString text;
        typed.GetWindowText(text);
        EXPECT_EQ(text.Str(), c.expected) << "pasted";
        typed.SetWindowText("");
        for (std::size_t i = 0; i < c.typed.size(); ++i) {
            const auto byte = static_cast<unsigned char>(c.typed[i]);
            if (IsCp932LeadByte(byte))
                typed.SendMessage(WM_IME_CHAR, byte << 8 | static_cast<unsigned char>(c.typed[++i]));
            else
                typed.SendMessage(WM_CHAR, byte);
        }
        typed.GetWindowText(text);
        EXPECT_EQ(text.Str(), c.expected) << "typed";
    }
}

TEST_F(EditTyping, PasteTakesTheFirstLineUpToTheLimit)
{
    Make(0, "");
    edit.SetLimitText(6);
    edit.SetWindowText("ab");
    edit.SetSel(-1, -1);
    edit.SetSel(0, -1);
    edit.SetSel(-1, -1);
    SetClipboardText("12\r\n34");
    edit.SendMessage(WM_PASTE);
    EXPECT_EQ(Text(), "ab12");
    SetClipboardText("x" + Utf8ToCp932("あい"));
    edit.SendMessage(WM_PASTE);
    EXPECT_EQ(Text(), "ab12x") << "a double-byte character that does not fit is left out whole";
    Type("z");
    EXPECT_EQ(Text(), "ab12xz");
    Type("y");
    EXPECT_EQ(Text(), "ab12xz") << "typing stops at the limit";
    SetClipboardText("");
}

TEST_F(EditTyping, ReadOnlyAndDigitsOnlyEditsRefuseKeystrokesWithTheBeep)
{
    const std::string katakana = Utf8ToCp932("ア");
    const WPARAM doubleByte = static_cast<unsigned char>(katakana[0]) << 8 | static_cast<unsigned char>(katakana[1]);
    constexpr WPARAM kCtrlV = 0x16;
    const struct {
        const char* name;
        DWORD style;
        std::vector<WPARAM> keys; // above 0xFF as the input method sends them
        const char* clipboard;
        const char* expected;
        int beeps;
    } cases[] = {
        { "read-only, a digit", ES_READONLY, { '7' }, "", "12", 1 },
        { "read-only, Backspace", ES_READONLY, { '\b' }, "", "12", 1 },
        { "read-only, Ctrl+V", ES_READONLY, { kCtrlV }, "9", "12", 1 },
        { "read-only, the input method", ES_READONLY, { doubleByte }, "", "12", 1 },
        { "read-only, a control byte is no keystroke", ES_READONLY, { 0x01 }, "", "12", 0 },
        { "digits only", ES_NUMBER, { 'a', '3', 'b', '-' }, "", "123", 3 },
        { "digits only, Backspace", ES_NUMBER, { '\b' }, "", "1", 0 },
        { "digits only, the input method", ES_NUMBER, { doubleByte }, "", "12", 1 },
        { "digits only, a paste is not filtered", ES_NUMBER, { kCtrlV }, "x-1", "12x-1", 0 },
        { "neither", 0, { 'a', '3' }, "", "12a3", 0 },
    };
    const BeepObserver previous = SetBeepObserver(CountBeep);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ControlParent owner;
        CEdit typed;
        ASSERT_TRUE(typed.Create("EDIT", "12", WS_CHILD | c.style, RECT {}, &owner, 1));
        typed.SetSel(2, 2);
        SetClipboardText(c.clipboard);
        s_beeps = 0;
        for (WPARAM key : c.keys)
            typed.SendMessage(key > 0xFF ? WM_IME_CHAR : WM_CHAR, key);
        CString text;
        typed.GetWindowText(text);
        EXPECT_EQ(text.Str(), c.expected);
        EXPECT_EQ(s_beeps, c.beeps);
    }
    SetBeepObserver(previous);
    SetClipboardText("");
}

TEST_F(EditTyping, AReadOnlyEditTakesTheProgramsTextButNoPaste)
{
    Make(ES_READONLY, "15");
    SetClipboardText("7");
    edit.SendMessage(WM_PASTE);
    EXPECT_EQ(Text(), "15");
    edit.SetWindowText("16");
    EXPECT_EQ(Text(), "16");
    SetClipboardText("");
}
