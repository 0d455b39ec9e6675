#include "platform/CToolTipCtrl.h"

#include "platform/ControlParent.h"

#include <gtest/gtest.h>

#include <string>

namespace {

MSG Mouse(const CWnd& window, UINT message) { return MSG { window.GetSafeHwnd(), message, 0, 0 }; }

bool Shown(const CToolTipCtrl& tooltip, HWND* tool = nullptr)
{
    TOOLINFO info;
    BOOL shown = tooltip.GetCurrentTool(&info);
    if (tool)
        *tool = info.hwnd;
    return shown != FALSE;
}

} // namespace

TEST(CToolTipCtrl, KeepsATextPerTool)
{
    ControlParent parent;
    CWnd first;
    CWnd second;
    ASSERT_TRUE(first.Create("EDIT", "", WS_CHILD, RECT {}, &parent, 1));
    ASSERT_TRUE(second.Create("EDIT", "", WS_CHILD, RECT {}, &parent, 2));
    CToolTipCtrl tooltip;
    ASSERT_TRUE(tooltip.Create(&first));

    EXPECT_TRUE(tooltip.AddTool(&first, "one"));
    EXPECT_FALSE(tooltip.AddTool(nullptr, "none"));
    tooltip.UpdateTipText("two", &second); // not a tool: nothing
    CString text;
    tooltip.GetText(text, &second);
    EXPECT_STREQ(text, "");
    tooltip.AddTool(&second, "two");
    tooltip.UpdateTipText("first", &first);
    tooltip.GetText(text, &first);
    EXPECT_STREQ(text, "first");
    tooltip.GetText(text, &second);
    EXPECT_STREQ(text, "two");
    tooltip.AddTool(&second, std::string(2000, 'x').c_str());
    tooltip.GetText(text, &second);
    EXPECT_EQ(text.GetLength(), 1023) << "cut to the control's buffer";
}

TEST(CToolTipCtrl, ShowsATipWhileActiveAndTheMouseIsOverItsTool)
{
    ControlParent parent;
    CWnd tool;
    CWnd other;
    ASSERT_TRUE(tool.Create("EDIT", "", WS_CHILD, RECT {}, &parent, 1));
    ASSERT_TRUE(other.Create("EDIT", "", WS_CHILD, RECT {}, &parent, 2));
    CToolTipCtrl tooltip;
    ASSERT_TRUE(tooltip.Create(&tool));
    tooltip.AddTool(&tool, "tip");
    EXPECT_FALSE(Shown(tooltip));

    MSG move = Mouse(other, WM_MOUSEMOVE);
    tooltip.RelayEvent(&move);
    EXPECT_FALSE(Shown(tooltip)) << "not a tool";
    move = Mouse(tool, WM_MOUSEMOVE);
    tooltip.RelayEvent(&move);
    HWND shown = nullptr;
    EXPECT_TRUE(Shown(tooltip, &shown));
    EXPECT_EQ(shown, tool.GetSafeHwnd());
    MSG click = Mouse(tool, WM_LBUTTONDOWN);
    tooltip.RelayEvent(&click);
    EXPECT_FALSE(Shown(tooltip)) << "a click hides the tip";

    tooltip.RelayEvent(&move);
    tooltip.Activate(FALSE);
    EXPECT_FALSE(Shown(tooltip)) << "deactivation hides the tip";
    tooltip.RelayEvent(&move);
    EXPECT_FALSE(Shown(tooltip)) << "an inactive tooltip shows nothing";
    tooltip.Activate(TRUE);
    tooltip.RelayEvent(&move);
    EXPECT_TRUE(Shown(tooltip));
}
