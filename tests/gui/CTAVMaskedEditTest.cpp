#include "gui/CTAVMaskedEdit.h"

#include "platform/CDialog.h"
#include "platform/CInvalidArgException.h"
#include "platform/CToolTipCtrl.h"
#include "platform/CTooltipManager.h"
#include "platform/Clipboard.h"
#include "platform/CodePage.h"
#include "platform/Keyboard.h"
#include "platform/MessageBeep.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* kDeviceIdCharacters = "-_0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

std::vector<UINT> s_beeps;

void RecordBeep(UINT type) { s_beeps.push_back(type); }

class MaskedEdit : public ::testing::Test {
protected:
    void SetUp() override
    {
        s_beeps.clear();
        m_previousObserver = SetBeepObserver(RecordBeep);
        ASSERT_TRUE(parent.Create(nullptr, "page", 0, RECT {}, nullptr, 0));
    }
    void TearDown() override
    {
        SetBeepObserver(m_previousObserver);
        SetKeyDown(VK_CONTROL, false);
        SetClipboardText("");
    }

    void Make(DWORD style = 0) { ASSERT_TRUE(edit.Create("EDIT", "", WS_CHILD | style, RECT {}, &parent, 1138)); }
    // Sends each byte as the keyboard does, a double-byte character as the input method does.
    void Type(const std::string& text)
    {
        for (std::size_t i = 0; i < text.size(); ++i) {
            const auto byte = static_cast<unsigned char>(text[i]);
            MSG message { edit.GetSafeHwnd(), WM_CHAR, byte, 1 };
            if (IsCp932LeadByte(byte) && i + 1 < text.size()) {
                message.message = WM_IME_CHAR;
                message.wParam = byte << 8 | static_cast<unsigned char>(text[++i]);
            }
            DispatchInputMessage(message);
        }
    }
    std::string Text() const
    {
        CString text;
        edit.GetWindowText(text);
        return text.Str();
    }
    void MoveMouseOver()
    {
        MSG move { edit.GetSafeHwnd(), WM_MOUSEMOVE, 0, 0 };
        DispatchInputMessage(move);
    }
    bool TipShown() const { return edit.Tooltip() && edit.Tooltip()->GetCurrentTool(nullptr); }
    std::string TipText()
    {
        CString text;
        edit.Tooltip()->GetText(text, &edit);
        return text.Str();
    }

    CWnd parent;
    CTAVMaskedEdit edit;

private:
    BeepObserver m_previousObserver = nullptr;
};

} // namespace

TEST_F(MaskedEdit, TheDeviceIdSetTakesItsCharactersAndBeepsAtOthers)
{
    Make();
    edit.m_allowedCharacters = kDeviceIdCharacters;
    const struct {
        const char* typed;
        const char* inserted;
        std::size_t beeps;
    } cases[] = {
        { "a", "a", 0 },
        { "Z", "Z", 0 },
        { "5", "5", 0 },
        { "-", "-", 0 },
        { "_", "_", 0 },
        { ".", "", 1 },
        { " ", "", 1 },
        { "#", "", 1 },
        { "dev-1_A", "dev-1_A", 0 },
        { "a b", "ab", 1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        edit.SetWindowText("");
        s_beeps.clear();
        Type(c.typed);
        EXPECT_EQ(Text(), c.inserted);
        EXPECT_EQ(s_beeps, std::vector<UINT>(c.beeps, 0xFFFFFFFFu));
    }
}

TEST_F(MaskedEdit, AnEmptySetTakesEveryPrintableCharacter)
{
    Make();
    std::string printable;
    for (unsigned byte = 0x20; byte <= 0xDF; ++byte) {
        if (IsCp932Printable(static_cast<unsigned char>(byte)))
            printable += static_cast<char>(byte);
    }
    Type(printable);
    EXPECT_EQ(Text(), printable);
    EXPECT_TRUE(s_beeps.empty());
}

TEST_F(MaskedEdit, WhatCtrlGivesIsNotFiltered)
{
    Make();
    edit.m_allowedCharacters = kDeviceIdCharacters;
    SetClipboardText("a.b c#");
    SetKeyDown(VK_CONTROL, true);
    Type("\x16"); // Ctrl+V
    Type(".");
    SetKeyDown(VK_CONTROL, false);
    EXPECT_EQ(Text(), "a.b c#.");
    EXPECT_TRUE(s_beeps.empty());
}

TEST_F(MaskedEdit, BackspaceAndControlCharactersReachTheEdit)
{
    Make();
    edit.m_allowedCharacters = "ab";
    Type("ab\b\x1b");
    EXPECT_EQ(Text(), "a");
    EXPECT_TRUE(s_beeps.empty());
}

TEST_F(MaskedEdit, TheCaseStyleFoldsTheTestedCharacter)
{
    const struct {
        const char* name;
        DWORD style;
        const char* set;
        const char* typed;
        const char* shown;
        std::size_t beeps;
    } cases[] = {
        { "upper case style, upper-case set", ES_UPPERCASE, "ABC", "abCd", "ABC", 1 },
        { "lower case style, lower-case set", ES_LOWERCASE, "abc", "ABcD", "abc", 1 },
        { "no style", 0, "ABC", "abC", "C", 2 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CTAVMaskedEdit styled;
        ASSERT_TRUE(styled.Create("EDIT", "", WS_CHILD | c.style, RECT {}, &parent, 1));
        styled.m_allowedCharacters = c.set;
        s_beeps.clear();
        for (const char* typed = c.typed; *typed; ++typed)
            styled.SendMessage(WM_CHAR, static_cast<unsigned char>(*typed));
        CString text;
        styled.GetWindowText(text);
        EXPECT_STREQ(text, c.shown);
        EXPECT_EQ(s_beeps.size(), c.beeps);
    }
}

TEST_F(MaskedEdit, ADoubleByteCharacterIsNotFiltered)
{
    Make();
    edit.m_allowedCharacters = "0123";
    const std::string katakana = Utf8ToCp932("アー"); // trail bytes 0x41 and 0x5B, neither in the set
    Type(katakana);
    EXPECT_EQ(Text(), katakana);
    edit.SendMessage(WM_CHAR, static_cast<unsigned char>(katakana[0])); // a lone lead byte
    EXPECT_EQ(Text(), katakana);
    EXPECT_TRUE(s_beeps.empty());
}

TEST_F(MaskedEdit, TooltipTextAndActivation)
{
    Make();
    edit.SetTooltip(nullptr);
    EXPECT_EQ(edit.Tooltip(), nullptr) << "a null text on a control without a tooltip does nothing";

    edit.SetTooltip("first");
    ASSERT_NE(edit.Tooltip(), nullptr);
    CToolTipCtrl* made = edit.Tooltip();
    EXPECT_EQ(TipText(), "first");
    MoveMouseOver();
    EXPECT_TRUE(TipShown()) << "the mouse reaches the tooltip through PreTranslateMessage";

    edit.SetTooltip("second");
    EXPECT_EQ(edit.Tooltip(), made);
    EXPECT_EQ(TipText(), "second");

    edit.SetTooltip(nullptr);
    EXPECT_FALSE(TipShown());
    MoveMouseOver();
    EXPECT_FALSE(TipShown()) << "deactivated";
    EXPECT_EQ(TipText(), "second");
    edit.SetTooltip("third");
    MoveMouseOver();
    EXPECT_TRUE(TipShown()) << "activated again";
}

TEST_F(MaskedEdit, ATooltipNeedsTheWindow)
{
    CTAVMaskedEdit unmade;
    EXPECT_THROW(unmade.SetTooltip("tip"), CInvalidArgException);
    EXPECT_THROW(unmade.SetTooltip(nullptr), CInvalidArgException);
}

TEST_F(MaskedEdit, TheTooltipGoesWithTheWindow)
{
    Make();
    edit.SetTooltip("tip");
    const HWND tooltip = edit.Tooltip()->GetSafeHwnd();
    edit.DestroyWindow();
    EXPECT_EQ(edit.Tooltip(), nullptr);
    EXPECT_FALSE(IsWindow(tooltip));

    auto owned = std::make_unique<CTAVMaskedEdit>();
    ASSERT_TRUE(owned->Create("EDIT", "", WS_CHILD, RECT {}, &parent, 2));
    owned->SetTooltip("tip");
    const HWND second = owned->Tooltip()->GetSafeHwnd();
    owned.reset(); // the window goes with the object, which is no longer told
    EXPECT_FALSE(IsWindow(second));
}

TEST_F(MaskedEdit, UpdatingEditTooltipsMakesTheTooltipAgainWithItsText)
{
    Make();
    EXPECT_EQ(edit.SendMessage(AFX_WM_UPDATETOOLTIPS, AFX_TOOLTIP_TYPE_EDIT), 0) << "no tooltip yet";
    EXPECT_EQ(edit.Tooltip(), nullptr);

    edit.SetTooltip("tip");
    const HWND before = edit.Tooltip()->GetSafeHwnd();
    EXPECT_EQ(edit.SendMessage(AFX_WM_UPDATETOOLTIPS, ~AFX_TOOLTIP_TYPE_EDIT), 0);
    EXPECT_EQ(edit.Tooltip()->GetSafeHwnd(), before) << "other types leave it";

    EXPECT_EQ(edit.SendMessage(AFX_WM_UPDATETOOLTIPS, AFX_TOOLTIP_TYPE_EDIT), 0);
    ASSERT_NE(edit.Tooltip(), nullptr);
    EXPECT_NE(edit.Tooltip()->GetSafeHwnd(), before);
    EXPECT_FALSE(IsWindow(before));
    EXPECT_EQ(TipText(), "tip");
}

TEST_F(MaskedEdit, InitDataGivesTheDefaultTooltip)
{
    Make();
    const char data[] = "x";
    EXPECT_EQ(edit.SendMessage(WM_MFC_INITCTRL, sizeof data, reinterpret_cast<LPARAM>(data)), 0);
    ASSERT_NE(edit.Tooltip(), nullptr);
    EXPECT_EQ(TipText(), "ToolTip");
}

TEST_F(MaskedEdit, ItsRuntimeClassIsAnEdit)
{
    EXPECT_STREQ(edit.GetRuntimeClass()->m_lpszClassName, "CTAVMaskedEdit");
    EXPECT_TRUE(edit.IsKindOf(RUNTIME_CLASS(CEdit)));
    EXPECT_EQ(RUNTIME_CLASS(CTAVMaskedEdit)->CreateObject(), nullptr);
}
