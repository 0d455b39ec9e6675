#include "platform/CEdit.h"

#include "platform/ControlParent.h"

#include <gtest/gtest.h>
#include <memory>

TEST(CEdit, LimitTextAndZeroForTheLargest)
{
    ControlParent parent;
    CEdit edit;
    ASSERT_TRUE(edit.Create("EDIT", "", WS_CHILD, RECT {}, &parent, 200));
    EXPECT_EQ(edit.GetLimitText(), 32767u);

    struct Case {
        UINT set;
        UINT expected;
    };
    const Case cases[] = {
        { 10, 10 },
        { 1, 1 },
        { 0, 0x7FFFFFFEu },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        edit.SetLimitText(c.set);
        EXPECT_EQ(edit.GetLimitText(), c.expected);
    }
}

TEST(CEdit, TextSetByTheProgramIsNotCut)
{
    ControlParent parent;
    CEdit edit;
    ASSERT_TRUE(edit.Create("EDIT", "", WS_CHILD, RECT {}, &parent, 201));
    edit.SetLimitText(3);
    edit.SetWindowText("123456");

    CString text;
    edit.GetWindowText(text);
    EXPECT_STREQ(text, "123456");
    EXPECT_EQ(parent.Notifications(), 1); // EN_CHANGE, as for any text set by the program
}

TEST(CEdit, TheFocusLeavingTellsTheParent)
{
    ControlParent parent;
    CEdit first;
    CEdit second;
    ASSERT_TRUE(first.Create("EDIT", "", WS_CHILD, RECT {}, &parent, 201));
    ASSERT_TRUE(second.Create("EDIT", "", WS_CHILD, RECT {}, &parent, 202));
    SetFocus(first.GetSafeHwnd());
    SetFocus(second.GetSafeHwnd());
    SetFocus(nullptr);
    EXPECT_EQ(GetFocus(), nullptr);
    const std::vector<ControlParent::Notification> expected { { 201, EN_SETFOCUS }, { 201, EN_KILLFOCUS },
        { 202, EN_SETFOCUS }, { 202, EN_KILLFOCUS } };
    EXPECT_EQ(parent.Received(), expected);
}

TEST(CEdit, ADestroyedEditLosesTheFocus)
{
    ControlParent parent;
    auto edit = std::make_unique<CEdit>();
    ASSERT_TRUE(edit->Create("EDIT", "", WS_CHILD, RECT {}, &parent, 201));
    SetFocus(edit->GetSafeHwnd());
    edit.reset();
    EXPECT_EQ(GetFocus(), nullptr);
}
