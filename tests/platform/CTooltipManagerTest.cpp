#include "platform/CTooltipManager.h"

#include "platform/CToolTipCtrl.h"
#include "platform/ControlParent.h"
#include "platform/RegisteredMessage.h"

#include <gtest/gtest.h>

TEST(CTooltipManager, CreatesForAWindowAndDeletes)
{
    ControlParent parent;
    CToolTipCtrl* tooltip = nullptr;
    CWnd noWindow;
    EXPECT_FALSE(CTooltipManager::CreateToolTip(tooltip, &noWindow, AFX_TOOLTIP_TYPE_EDIT));
    EXPECT_FALSE(CTooltipManager::CreateToolTip(tooltip, nullptr, AFX_TOOLTIP_TYPE_EDIT));
    EXPECT_EQ(tooltip, nullptr);

    ASSERT_TRUE(CTooltipManager::CreateToolTip(tooltip, &parent, AFX_TOOLTIP_TYPE_EDIT));
    ASSERT_NE(tooltip, nullptr);
    CToolTipCtrl* made = tooltip;
    EXPECT_FALSE(CTooltipManager::CreateToolTip(tooltip, &parent, AFX_TOOLTIP_TYPE_EDIT)) << "one is there";
    EXPECT_EQ(tooltip, made);
    const HWND window = tooltip->GetSafeHwnd();
    EXPECT_TRUE(IsWindow(window));
    EXPECT_EQ(GetParent(window), parent.GetSafeHwnd());

    CTooltipManager::DeleteToolTip(tooltip);
    EXPECT_EQ(tooltip, nullptr);
    EXPECT_FALSE(IsWindow(window));
    CTooltipManager::DeleteToolTip(tooltip); // nothing for null
}

TEST(CTooltipManager, TheUpdateMessageIsRegistered)
{
    EXPECT_GE(AFX_WM_UPDATETOOLTIPS, 0xC000u);
    EXPECT_EQ(RegisterWindowMessage("AFX_WM_UPDATETOOLTIPS"), AFX_WM_UPDATETOOLTIPS);
}
