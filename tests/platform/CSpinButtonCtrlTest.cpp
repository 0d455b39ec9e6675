#include "platform/CSpinButtonCtrl.h"

#include "platform/CEdit.h"
#include "platform/ControlParent.h"

#include <gtest/gtest.h>

#include <climits>

TEST(CSpinButtonCtrl, PositionIsClampedToTheRange)
{
    ControlParent parent;
    CSpinButtonCtrl spin;
    ASSERT_TRUE(spin.Create("msctls_updown32", "", WS_CHILD, RECT {}, &parent, 400));
    spin.SetRange32(-10, 20);
    int lower = 0;
    int upper = 0;
    spin.GetRange32(lower, upper);
    EXPECT_EQ(lower, -10);
    EXPECT_EQ(upper, 20);

    struct Case {
        int set;
        int position;
    };
    const Case cases[] = {
        { 5, 5 },
        { -10, -10 },
        { 20, 20 },
        { 21, 20 },
        { -11, -10 },
        { INT_MIN, -10 },
        { INT_MAX, 20 },
    };
    int previous = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        EXPECT_EQ(spin.SetPos32(c.set), previous);
        BOOL error = TRUE;
        EXPECT_EQ(spin.GetPos32(&error), c.position);
        EXPECT_FALSE(error);
        previous = c.position;
    }
    EXPECT_EQ(parent.Notifications(), 0);
}

TEST(CSpinButtonCtrl, ReversedRangeClampsToItsEnds)
{
    ControlParent parent;
    CSpinButtonCtrl spin;
    ASSERT_TRUE(spin.Create("msctls_updown32", "", WS_CHILD, RECT {}, &parent, 401));
    spin.SetRange32(50, 0);
    spin.SetPos32(60);
    EXPECT_EQ(spin.GetPos32(), 50);
    spin.SetPos32(-1);
    EXPECT_EQ(spin.GetPos32(), 0);
}

TEST(CSpinButtonCtrl, NewRangeLeavesThePositionAndReportsIt)
{
    ControlParent parent;
    CSpinButtonCtrl spin;
    ASSERT_TRUE(spin.Create("msctls_updown32", "", WS_CHILD, RECT {}, &parent, 402));
    spin.SetRange32(0, 100);
    spin.SetPos32(80);
    spin.SetRange32(0, 10);
    BOOL error = FALSE;
    EXPECT_EQ(spin.GetPos32(&error), 80);
    EXPECT_TRUE(error);
}

TEST(CSpinButtonCtrl, AccelerationTable)
{
    ControlParent parent;
    CSpinButtonCtrl spin;
    ASSERT_TRUE(spin.Create("msctls_updown32", "", WS_CHILD, RECT {}, &parent, 403));
    const UDACCEL table[] = { { 0, 1 }, { 2, 5 }, { 4, 20 } };
    EXPECT_TRUE(spin.SetAccel(3, table));
    EXPECT_FALSE(spin.SetAccel(0, table));
    EXPECT_FALSE(spin.SetAccel(2, nullptr));

    UDACCEL read[4];
    EXPECT_EQ(spin.GetAccel(4, read), 3u);
    EXPECT_EQ(read[2].nSec, 4u);
    EXPECT_EQ(read[2].nInc, 20u);
    UDACCEL first[1];
    EXPECT_EQ(spin.GetAccel(1, first), 3u); // copies only what fits
    EXPECT_EQ(first[0].nInc, 1u);
}

TEST(CSpinButtonCtrl, BaseIsTenOrSixteen)
{
    ControlParent parent;
    CSpinButtonCtrl spin;
    ASSERT_TRUE(spin.Create("msctls_updown32", "", WS_CHILD, RECT {}, &parent, 404));
    EXPECT_EQ(spin.GetBase(), 10u);

    struct Case {
        int set;
        int result;
        UINT base;
    };
    const Case cases[] = {
        { 16, 10, 16 },
        { 8, 0, 16 },
        { 10, 16, 10 },
        { 0, 0, 10 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        EXPECT_EQ(spin.SetBase(c.set), c.result);
        EXPECT_EQ(spin.GetBase(), c.base);
    }
}

TEST(CSpinButtonCtrl, BuddyIsForgottenWithItsWindow)
{
    ControlParent parent;
    CSpinButtonCtrl spin;
    ASSERT_TRUE(spin.Create("msctls_updown32", "", WS_CHILD, RECT {}, &parent, 405));
    EXPECT_EQ(spin.GetBuddy(), nullptr);
    {
        CEdit edit;
        ASSERT_TRUE(edit.Create("EDIT", "", WS_CHILD, RECT {}, &parent, 406));
        EXPECT_EQ(spin.SetBuddy(&edit), nullptr);
        EXPECT_EQ(spin.GetBuddy(), &edit);
        EXPECT_EQ(spin.SetBuddy(nullptr), &edit);
        spin.SetBuddy(&edit);
    }
    EXPECT_EQ(spin.GetBuddy(), nullptr);
}
