#include "platform/CButton.h"

#include "platform/ControlParent.h"

#include <gtest/gtest.h>

TEST(CButton, CheckStateFollowsSetCheckWithoutNotifying)
{
    ControlParent parent;
    CButton button;
    ASSERT_TRUE(button.Create("BUTTON", "Use", WS_CHILD, RECT {}, &parent, 100));
    EXPECT_EQ(button.GetCheck(), BST_UNCHECKED);

    struct Case {
        int set;
        int expected;
    };
    const Case cases[] = {
        { BST_CHECKED, BST_CHECKED }, { BST_UNCHECKED, BST_UNCHECKED },
        { 7, BST_CHECKED }, // any state but unchecked checks it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        button.SetCheck(c.set);
        EXPECT_EQ(button.GetCheck(), c.expected);
    }
    EXPECT_EQ(parent.Notifications(), 0);
}

TEST(CButton, StateBelongsToTheWindow)
{
    ControlParent parent;
    CButton button;
    ASSERT_TRUE(button.Create("BUTTON", "", WS_CHILD, RECT {}, &parent, 101));
    button.SetCheck(BST_CHECKED);

    // Another object for the same window, as a dialog's GetDlgItem gives, sees the same state.
    CWnd* item = parent.GetDlgItem(101);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->SendMessage(BM_GETCHECK), BST_CHECKED);
}

TEST(CButton, WithoutWindowIsUnchecked)
{
    CButton button;
    button.SetCheck(BST_CHECKED);
    EXPECT_EQ(button.GetCheck(), BST_UNCHECKED);
}
