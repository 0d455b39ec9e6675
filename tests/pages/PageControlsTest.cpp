#include "pages/PageControls.h"

#include "pages/NumberText.h"
#include "platform/CComboBox.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

// A control of the class under a window of its own, its state the platform's.
class ControlFixture : public ::testing::Test {
protected:
    void SetUp() override { m_parent.Create(nullptr, "parent", 0, RECT { 0, 0, 100, 100 }, nullptr, 0); }
    void TearDown() override { m_parent.DestroyWindow(); }
    CWnd* Make(const char* className)
    {
        return CWnd::FromHandle(
            CreateWindowEx(0, className, "", WS_CHILD | WS_VISIBLE, RECT { 0, 0, 50, 20 }, m_parent.GetSafeHwnd(), 1));
    }

    CWnd m_parent;
};

struct IntCase {
    const char* text;
    std::int32_t value;
};

// What a stream extraction of a signed 32-bit number reads, which the pages have always read.
constexpr IntCase kIntCases[] = {
    { "25", 25 },
    { "  25  ", 25 },
    { "+7", 7 },
    { "-7", -7 },
    { "2147483647", std::numeric_limits<std::int32_t>::max() },
    { "-2147483648", std::numeric_limits<std::int32_t>::min() },
    { "2147483648", 0 },
    { "-2147483649", 0 },
    { "99999999999999999999999", 0 },
    { "12abc", 12 },
    { "0x10", 0 },
    { "007", 7 },
    { "abc", 0 },
    { "+", 0 },
    { "- 5", 0 },
    { "+-5", 0 },
    { "", 0 },
};

using PageControlsTest = ControlFixture;

TEST_F(PageControlsTest, ReadsAnEditsTextAsAStreamReadsASigned32BitNumber)
{
    CWnd* edit = Make("EDIT");
    for (const IntCase& test : kIntCases) {
        edit->SetWindowText(test.text);
        EXPECT_EQ(ReadInt(*edit), test.value) << '"' << test.text << '"';
    }
}

TEST_F(PageControlsTest, ReadsAnEditsTextAsAStreamReadsAnUnsigned32BitNumber)
{
    const struct {
        const char* text;
        std::uint32_t value;
    } cases[] = {
        { " 3 ", 3 },
        { "4294967295", 4294967295u },
        { "4294967296", 4294967295u }, // past 32 bits: the largest value
        { "99999999999999999999999", 4294967295u },
        { "-1", 4294967295u },
        { "-4294967296", 4294967295u },
        { "+5", 5 },
        { "12abc", 12 },
        { "abc", 0 },
        { "- 5", 0 },
        { "", 0 },
    };
    CWnd* edit = Make("EDIT");
    for (const auto& test : cases) {
        edit->SetWindowText(test.text);
        EXPECT_EQ(ReadUnsigned(*edit), test.value) << '"' << test.text << '"';
    }
}

TEST_F(PageControlsTest, ReadsTheSelectedItemsTextSo)
{
    CComboBox combo;
    combo.SubclassWindow(Make("COMBOBOX")->GetSafeHwnd());
    for (const IntCase& test : kIntCases)
        combo.AddString(test.text);
    for (int i = 0; i < combo.GetCount(); ++i) {
        combo.SetCurSel(i);
        EXPECT_EQ(ReadSelectedText(combo), kIntCases[i].value) << '"' << kIntCases[i].text << '"';
    }
    combo.SetCurSel(-1);
    EXPECT_EQ(ReadSelectedText(combo), 0);
}

struct UInt64Case {
    const char* text;
    std::uint64_t value;
};

TEST(NumberText, ReadsUnsigned64BitsAfterWhiteSpaceWithoutASign)
{
    constexpr UInt64Case kCases[] = {
        { "\t\n\v\f\r 7", 7 },
        { "18446744073709551615", std::numeric_limits<std::uint64_t>::max() },
        { "18446744073709551616", 0 },
        { "+5", 0 },
        { "-5", 0 },
        { "12MHz", 12 },
        { "0x10", 0 },
        { "x", 0 },
        { "  ", 0 },
    };
    for (const UInt64Case& test : kCases)
        EXPECT_EQ(StringToUInt64(test.text), test.value) << '"' << test.text << '"';
}

} // namespace
