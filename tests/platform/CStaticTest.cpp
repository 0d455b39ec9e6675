#include "platform/CStatic.h"

#include "platform/ControlParent.h"

#include <gtest/gtest.h>

TEST(CStatic, ItsTextIsTheWindowTextAndTellsNobody)
{
    ControlParent parent;
    CStatic text;
    ASSERT_TRUE(text.Create("STATIC", "100000000", WS_CHILD | SS_LEFT, RECT {}, &parent, 1011));
    text.SetWindowText("200000000");
    CString shown;
    text.GetWindowText(shown);
    EXPECT_STREQ(shown, "200000000");
    EXPECT_EQ(parent.Notifications(), 0);
}
