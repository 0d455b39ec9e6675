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

TEST(CButton, AClickDoesWhatTheStyleSaysThenTellsTheParent)
{
    ControlParent parent;
    CButton check;
    CButton push;
    ASSERT_TRUE(check.Create("BUTTON", "Use", WS_CHILD | BS_AUTOCHECKBOX, RECT {}, &parent, 100));
    ASSERT_TRUE(push.Create("BUTTON", "OK", WS_CHILD | BS_PUSHBUTTON, RECT {}, &parent, 101));
    check.SendMessage(BM_CLICK);
    EXPECT_EQ(check.GetCheck(), BST_CHECKED);
    check.SendMessage(BM_CLICK);
    EXPECT_EQ(check.GetCheck(), BST_UNCHECKED);
    push.SendMessage(BM_CLICK);
    EXPECT_EQ(push.GetCheck(), BST_UNCHECKED);
    const std::vector<ControlParent::Notification> expected { { 100, BN_CLICKED }, { 100, BN_CLICKED },
        { 101, BN_CLICKED } };
    EXPECT_EQ(parent.Received(), expected);
}

TEST(CButton, AClickOnAnAutoRadioButtonUnchecksOnlyItsGroup)
{
    ControlParent parent;
    CButton radios[5];
    const DWORD styles[5] = { WS_GROUP, 0, 0, WS_GROUP, 0 }; // groups 0-2 and 3-4
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(
            radios[i].Create("BUTTON", "", WS_CHILD | BS_AUTORADIOBUTTON | styles[i], RECT {}, &parent, 200 + i));
        radios[i].SetCheck(BST_CHECKED);
    }
    radios[1].SendMessage(BM_CLICK);
    const int expected[5] = { BST_UNCHECKED, BST_CHECKED, BST_UNCHECKED, BST_CHECKED, BST_CHECKED };
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(radios[i].GetCheck(), expected[i]);
    }
}

TEST(CButton, ADisabledButtonTakesNoClick)
{
    ControlParent parent;
    CButton check;
    ASSERT_TRUE(check.Create("BUTTON", "Use", WS_CHILD | WS_DISABLED | BS_AUTOCHECKBOX, RECT {}, &parent, 100));
    check.SendMessage(BM_CLICK);
    EXPECT_EQ(check.GetCheck(), BST_UNCHECKED);
    EXPECT_EQ(parent.Notifications(), 0);
}
