#include "description/ControlBinding.h"

#include "description/CKOVAPavinCheckBox.h"
#include "description/CKOVAPavinComboBox.h"
#include "description/CKOVAPavinRadioButton.h"
#include "description/CKOVAPavinSpinBox.h"
#include "description/XmlText.h"
#include "platform/CButton.h"
#include "platform/CComboBox.h"
#include "platform/CEdit.h"
#include "platform/CSpinButtonCtrl.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace PAVIN;

namespace {

// Writes down, from Start to Stop, every message the recorded controls get, each with the enable
// state of every watched window at that moment ("+" enabled, "-" disabled).
class Recorder {
public:
    void Watch(const std::string& name, HWND window) { m_watched.emplace_back(name, window); }
    void Start() { m_recording = true; }
    void Record(const std::string& line)
    {
        if (!m_recording)
            return;
        std::string entry = line + " [";
        for (const auto& [name, window] : m_watched)
            entry += name + ((GetWindowStyle(window) & WS_DISABLED) ? "- " : "+ ");
        entry.back() = ']';
        m_lines.push_back(entry);
    }
    // The lines recorded; nothing is recorded after.
    std::vector<std::string> Stop()
    {
        m_recording = false;
        return m_lines;
    }

private:
    std::vector<std::pair<std::string, HWND>> m_watched;
    std::vector<std::string> m_lines;
    bool m_recording = false;
};

std::string Describe(UINT message, WPARAM wParam, LPARAM lParam)
{
    auto number = [](auto value) { return std::to_string(value); };
    auto text = [](LPARAM value) { return "\"" + std::string(reinterpret_cast<const char*>(value)) + "\""; };
    switch (message) {
    case BM_SETCHECK:
        return "BM_SETCHECK " + number(wParam) + " " + number(lParam);
    case CB_RESETCONTENT:
        return "CB_RESETCONTENT";
    case CB_ADDSTRING:
        return "CB_ADDSTRING " + text(lParam);
    case CB_SETITEMDATA:
        return "CB_SETITEMDATA " + number(wParam) + " " + number(static_cast<std::uint32_t>(lParam));
    case CB_GETCOUNT:
        return "CB_GETCOUNT";
    case CB_SETCURSEL:
        return "CB_SETCURSEL " + number(static_cast<int>(wParam));
    case UDM_SETRANGE32:
        return "UDM_SETRANGE32 " + number(static_cast<int>(wParam)) + " " + number(static_cast<int>(lParam));
    case UDM_SETACCEL: {
        std::string line = "UDM_SETACCEL " + number(wParam);
        const UDACCEL* table = reinterpret_cast<const UDACCEL*>(lParam);
        for (WPARAM i = 0; i < wParam; ++i)
            line += " " + number(table[i].nSec) + ":" + number(static_cast<int>(table[i].nInc));
        return line;
    }
    case UDM_SETBASE:
        return "UDM_SETBASE " + number(static_cast<int>(wParam));
    case UDM_SETPOS32:
        return "UDM_SETPOS32 " + number(wParam) + " " + number(static_cast<int>(lParam));
    case WM_SETTEXT:
        return "WM_SETTEXT " + text(lParam);
    case EM_LIMITTEXT:
        return "EM_LIMITTEXT " + number(wParam);
    default:
        return "message " + number(message);
    }
}

// A control whose messages go to the recorder first.
template <typename Control> class RecordedControl : public Control {
public:
    RecordedControl(const char* name, Recorder& recorder)
        : m_name(name)
        , m_recorder(recorder)
    {
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        m_recorder.Record(m_name + " " + Describe(message, wParam, lParam));
        return Control::WindowProc(message, wParam, lParam);
    }

private:
    std::string m_name;
    Recorder& m_recorder;
};

struct Dialog {
    Dialog() { window.Create(nullptr, "dialog", 0, RECT {}, nullptr, 0); }
    CWnd window;
};

using Lines = std::vector<std::string>;

template <typename Description> std::unique_ptr<Description> Parsed(const std::string& xml)
{
    auto description = std::make_unique<Description>();
    description->Parse(ParseXml(xml), nullptr);
    return description;
}

} // namespace

TEST(ControlBinding, BindCheckBoxEnablesThenChecks)
{
    struct Case {
        const char* xml;
        DWORD initialStyle;
        int initialCheck;
        Lines lines;
        int check;
    };
    const Case cases[] = {
        { R"(<CheckBox checked="true"/>)", WS_DISABLED, BST_UNCHECKED, { "button BM_SETCHECK 1 0 [button+]" },
            BST_CHECKED },
        { R"(<CheckBox enable="false"/>)", 0, BST_CHECKED, { "button BM_SETCHECK 0 0 [button-]" }, BST_UNCHECKED },
        { R"(<CheckBox enable="TRUE" checked="yes"/>)", 0, BST_CHECKED, { "button BM_SETCHECK 0 0 [button-]" },
            BST_UNCHECKED },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xml);
        Recorder recorder;
        Dialog dialog;
        RecordedControl<CButton> button("button", recorder);
        ASSERT_TRUE(button.Create("BUTTON", "", WS_CHILD | c.initialStyle, RECT {}, &dialog.window, 1));
        button.SendMessage(BM_SETCHECK, static_cast<WPARAM>(c.initialCheck));
        recorder.Watch("button", button.GetSafeHwnd());

        recorder.Start();
        BindCheckBox(&button, *Parsed<CKOVAPavinCheckBox>(c.xml));
        EXPECT_EQ(recorder.Stop(), c.lines);
        EXPECT_EQ(button.SendMessage(BM_GETCHECK), c.check);
    }
}

TEST(ControlBinding, BindCheckBoxTakesARadioButtonsDescriptionAlike)
{
    struct Case {
        const char* xml;
        Lines lines;
        int check;
    };
    const Case cases[] = {
        { R"(<RadioButton checked="true" data="1"/>)", { "radio BM_SETCHECK 1 0 [radio+]" }, BST_CHECKED },
        { R"(<RadioButton enable="false" data="2"/>)", { "radio BM_SETCHECK 0 0 [radio-]" }, BST_UNCHECKED },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xml);
        Recorder recorder;
        Dialog dialog;
        RecordedControl<CButton> radio("radio", recorder);
        ASSERT_TRUE(radio.Create("BUTTON", "", WS_CHILD | WS_DISABLED, RECT {}, &dialog.window, 1));
        recorder.Watch("radio", radio.GetSafeHwnd());

        recorder.Start();
        BindCheckBox(&radio, *Parsed<CKOVAPavinRadioButton>(c.xml));
        EXPECT_EQ(recorder.Stop(), c.lines);
        EXPECT_EQ(radio.SendMessage(BM_GETCHECK), c.check);
    }
}

TEST(ControlBinding, BindComboBoxFillsAndSelects)
{
    const char* items = R"(<ComboBox name="IDC_CB" selectedindex="1">
        <Item text="a" data="0x10"/><Item text="b" data="2"/><Item text="c" data="abc"/></ComboBox>)";
    struct Case {
        const char* name;
        const char* xml;
        ItemData itemData;
        Lines lines;
        int selection;
        std::vector<DWORD_PTR> data;
    };
    const Case cases[] = {
        { "with item data", items, ItemData::With,
            { "combo CB_RESETCONTENT [combo+]", "combo CB_ADDSTRING \"a\" [combo+]",
                "combo CB_SETITEMDATA 0 16 [combo+]", "combo CB_ADDSTRING \"b\" [combo+]",
                "combo CB_SETITEMDATA 1 2 [combo+]", "combo CB_ADDSTRING \"c\" [combo+]",
                "combo CB_SETITEMDATA 2 0 [combo+]", "combo CB_GETCOUNT [combo+]", "combo CB_SETCURSEL 1 [combo+]" },
            1, { 16, 2, 0 } },
        { "without item data", items, ItemData::Without,
            { "combo CB_RESETCONTENT [combo+]", "combo CB_ADDSTRING \"a\" [combo+]",
                "combo CB_ADDSTRING \"b\" [combo+]", "combo CB_ADDSTRING \"c\" [combo+]", "combo CB_GETCOUNT [combo+]",
                "combo CB_SETCURSEL 1 [combo+]" },
            1, { 0, 0, 0 } },
        { "no items", R"(<ComboBox enable="false"/>)", ItemData::With,
            { "combo CB_RESETCONTENT [combo-]", "combo CB_ADDSTRING \"\" [combo-]", "combo CB_SETITEMDATA 0 0 [combo-]",
                "combo CB_GETCOUNT [combo-]", "combo CB_SETCURSEL 0 [combo-]" },
            0, { 0 } },
        { "selection past the list", R"(<ComboBox selectedindex="3"><Item text="x" data="0xFFFFFFFF"/></ComboBox>)",
            ItemData::With,
            { "combo CB_RESETCONTENT [combo+]", "combo CB_ADDSTRING \"x\" [combo+]",
                "combo CB_SETITEMDATA 0 4294967295 [combo+]", "combo CB_GETCOUNT [combo+]",
                "combo CB_SETCURSEL 3 [combo+]" },
            CB_ERR, { 0xFFFFFFFFu } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder recorder;
        Dialog dialog;
        RecordedControl<CComboBox> window("combo", recorder);
        ASSERT_TRUE(window.Create("COMBOBOX", "", WS_CHILD | WS_DISABLED, RECT {}, &dialog.window, 2));
        window.SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("old"));
        recorder.Watch("combo", window.GetSafeHwnd());

        recorder.Start();
        BindComboBox(&window, *Parsed<CKOVAPavinComboBox>(c.xml), c.itemData);
        EXPECT_EQ(recorder.Stop(), c.lines);
        EXPECT_EQ(window.SendMessage(CB_GETCURSEL), c.selection);
        ASSERT_EQ(window.SendMessage(CB_GETCOUNT), static_cast<LRESULT>(c.data.size()));
        for (std::size_t i = 0; i < c.data.size(); ++i)
            EXPECT_EQ(static_cast<DWORD_PTR>(window.SendMessage(CB_GETITEMDATA, i)), c.data[i]);
    }
}

TEST(ControlBinding, BindComboBoxGivesDataWhereTheSortedListPutTheItem)
{
    Dialog dialog;
    CComboBox combo;
    ASSERT_TRUE(combo.Create("COMBOBOX", "", WS_CHILD | CBS_SORT, RECT {}, &dialog.window, 3));
    BindComboBox(&combo, *Parsed<CKOVAPavinComboBox>(R"(<ComboBox><Item text="PLL" data="2"/><Item text="HSE" data="1"/>
            <Item text="HSI" data="0"/></ComboBox>)"),
        ItemData::With);

    struct Case {
        const char* text;
        DWORD_PTR data;
    };
    const Case expected[] = { { "HSE", 1 }, { "HSI", 0 }, { "PLL", 2 } };
    ASSERT_EQ(combo.GetCount(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        CString text;
        combo.GetLBText(i, text);
        EXPECT_STREQ(text, expected[i].text);
        EXPECT_EQ(combo.GetItemData(i), expected[i].data);
    }
    EXPECT_EQ(combo.GetCurSel(), 0);
}

TEST(ControlBinding, BindSpinBoxSequence)
{
    struct Case {
        const char* xml;
        Lines lines;
        int position;
        const char* text;
    };
    const Case cases[] = {
        { R"(<SpinBox lower="-10" upper="200" pos="40" base="16"><Accel sec="0" inc="5"/><Accel sec="2" inc="20"/>
            </SpinBox>)",
            { "spin UDM_SETRANGE32 -10 200 [spin- buddy-]", "spin UDM_SETACCEL 2 0:5 2:20 [spin- buddy-]",
                "spin UDM_SETBASE 16 [spin- buddy-]", "spin UDM_SETPOS32 0 40 [spin- buddy-]",
                "buddy WM_SETTEXT \"40\" [spin+ buddy-]", "buddy EM_LIMITTEXT 10 [spin+ buddy-]" },
            40, "40" },
        // A negative position shows as itself; the up-down control keeps it within its range.
        { R"(<SpinBox enable="false" pos="-1"/>)",
            { "spin UDM_SETRANGE32 0 100 [spin- buddy-]", "spin UDM_SETACCEL 1 1000:1 [spin- buddy-]",
                "spin UDM_SETBASE 10 [spin- buddy-]", "spin UDM_SETPOS32 0 -1 [spin- buddy-]",
                "buddy WM_SETTEXT \"-1\" [spin- buddy-]", "buddy EM_LIMITTEXT 10 [spin- buddy-]" },
            0, "-1" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xml);
        Recorder recorder;
        Dialog dialog;
        RecordedControl<CSpinButtonCtrl> spin("spin", recorder);
        RecordedControl<CEdit> buddy("buddy", recorder);
        ASSERT_TRUE(spin.Create("msctls_updown32", "", WS_CHILD | WS_DISABLED, RECT {}, &dialog.window, 4));
        ASSERT_TRUE(buddy.Create("EDIT", "", WS_CHILD | WS_DISABLED, RECT {}, &dialog.window, 5));
        recorder.Watch("spin", spin.GetSafeHwnd());
        recorder.Watch("buddy", buddy.GetSafeHwnd());
        auto description = Parsed<CKOVAPavinSpinBox>(c.xml);

        recorder.Start();
        BindSpinBox(&spin, *description, &buddy);
        EXPECT_EQ(recorder.Stop(), c.lines);
        EXPECT_EQ(spin.IsWindowEnabled(), description->Enabled() ? TRUE : FALSE);
        EXPECT_EQ(buddy.IsWindowEnabled(), description->Enabled() ? TRUE : FALSE);
        EXPECT_EQ(static_cast<int>(spin.SendMessage(UDM_GETPOS32)), c.position);
        CString text;
        buddy.GetWindowText(text);
        EXPECT_STREQ(text, c.text);
        EXPECT_EQ(buddy.SendMessage(EM_GETLIMITTEXT), 10);
    }
}

TEST(ControlBinding, BindSpinBoxDrivesTheControls)
{
    Dialog dialog;
    CSpinButtonCtrl spin;
    CEdit buddy;
    ASSERT_TRUE(spin.Create("msctls_updown32", "", WS_CHILD, RECT {}, &dialog.window, 7));
    ASSERT_TRUE(buddy.Create("EDIT", "", WS_CHILD, RECT {}, &dialog.window, 8));
    BindSpinBox(&spin,
        *Parsed<CKOVAPavinSpinBox>(R"(<SpinBox lower="1" upper="16" pos="99"><Accel sec="0" inc="3"/></SpinBox>)"),
        &buddy);
    int lower = 0;
    int upper = 0;
    spin.GetRange32(lower, upper);
    EXPECT_EQ(lower, 1);
    EXPECT_EQ(upper, 16);
    EXPECT_EQ(spin.GetPos32(), 16);
    UDACCEL step[1];
    EXPECT_EQ(spin.GetAccel(1, step), 1u);
    EXPECT_EQ(step[0].nInc, 3u);
    EXPECT_EQ(buddy.GetLimitText(), 10u);
}

TEST(ControlBinding, NullControlsAreLeftAlone)
{
    BindCheckBox(nullptr, CKOVAPavinCheckBox());
    BindComboBox(nullptr, CKOVAPavinComboBox(), ItemData::With);
    BindSpinBox(nullptr, CKOVAPavinSpinBox(), nullptr);
    NormalizeSpinText(nullptr, CKOVAPavinSpinBox());

    // The other control of a spin box is bound all the same.
    Dialog dialog;
    CSpinButtonCtrl spin;
    CEdit buddy;
    ASSERT_TRUE(spin.Create("msctls_updown32", "", WS_CHILD, RECT {}, &dialog.window, 7));
    ASSERT_TRUE(buddy.Create("EDIT", "", WS_CHILD, RECT {}, &dialog.window, 8));
    const auto description = Parsed<CKOVAPavinSpinBox>(R"(<SpinBox lower="1" upper="16" pos="5"/>)");
    BindSpinBox(nullptr, *description, &buddy);
    CString text;
    buddy.GetWindowText(text);
    EXPECT_STREQ(text, "5");
    BindSpinBox(&spin, *description, nullptr);
    EXPECT_EQ(spin.GetPos32(), 5);
}

TEST(ControlBinding, NormalizeSpinText)
{
    struct Case {
        const char* name;
        const char* spin;
        const char* text;
        const char* expected;
    };
    const char* byFive = R"(<SpinBox lower="0" upper="100"><Accel sec="0" inc="5"/></SpinBox>)";
    const Case cases[] = {
        { "leading zeros, rounded up", byFive, "007", "10" },
        { "only zeros", byFive, "0000", "0" },
        { "more than ten characters", byFive, "12345678901", "0" },
        { "ten digits that do not fit", byFive, "9999999999", "0" },
        { "above the range", byFive, "250", "100" },
        { "blanks around", byFive, "  42 ", "45" },
        { "below the range", byFive, "-3", "0" },
        { "no number", byFive, "abc", "0" },
        { "junk behind the number", byFive, "15kHz", "15" },
        { "empty", byFive, "", "0" },
        { "negative remainder", R"(<SpinBox lower="-10" upper="100"><Accel inc="4"/></SpinBox>)", "-5", "0" },
        { "zero increment", R"(<SpinBox lower="0" upper="100"><Accel inc="0"/></SpinBox>)", " 33 ", "33" },
        { "rounding passes the upper limit", R"(<SpinBox lower="0" upper="98"><Accel inc="5"/></SpinBox>)", "97",
            "100" },
        { "negative increment", R"(<SpinBox lower="0" upper="100"><Accel inc="-4"/></SpinBox>)", "5", "0" },
        { "rounding past 32 bits", R"(<SpinBox lower="0" upper="2147483647"><Accel inc="2"/></SpinBox>)", "2147483647",
            "2147483648" },
        { "most negative value by minus one",
            R"(<SpinBox lower="-2147483648" upper="-2147483648"><Accel inc="-1"/></SpinBox>)", "5", "-2147483648" },
        { "only the first step counts", R"(<SpinBox><Accel inc="3"/><Accel inc="50"/></SpinBox>)", "4", "6" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dialog dialog;
        CEdit edit;
        ASSERT_TRUE(edit.Create("EDIT", c.text, WS_CHILD, RECT {}, &dialog.window, 9));
        NormalizeSpinText(&edit, *Parsed<CKOVAPavinSpinBox>(c.spin));
        CString text;
        edit.GetWindowText(text);
        EXPECT_STREQ(text, c.expected);
    }
}

TEST(ControlBinding, NormalizeSpinTextWithoutSteps)
{
    Dialog dialog;
    CEdit edit;
    ASSERT_TRUE(edit.Create("EDIT", "077", WS_CHILD, RECT {}, &dialog.window, 10));
    NormalizeSpinText(&edit, CKOVAPavinSpinBox()); // never parsed: no step to round to
    CString text;
    edit.GetWindowText(text);
    EXPECT_STREQ(text, "77");
}

TEST(ControlBinding, NormalizeSpinTextNeedsALiveWindow)
{
    CEdit windowless;
    NormalizeSpinText(&windowless, CKOVAPavinSpinBox());
    EXPECT_EQ(windowless.GetSafeHwnd(), nullptr);

    Dialog dialog;
    CEdit edit;
    ASSERT_TRUE(edit.Create("EDIT", "5", WS_CHILD, RECT {}, &dialog.window, 11));
    HWND handle = edit.GetSafeHwnd();
    dialog.window.DestroyWindow();
    EXPECT_FALSE(IsWindow(handle));
    NormalizeSpinText(&edit, CKOVAPavinSpinBox());
    EXPECT_FALSE(IsWindow(handle));
}
