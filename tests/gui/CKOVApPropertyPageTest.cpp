#include "gui/CKOVApPropertyPage.h"

#include "gui/CKOVApPropertySheet.h"

#include <gtest/gtest.h>

namespace {

class CountingPage : public GUI::CKOVApPropertyPage {
public:
    CountingPage()
        : CKOVApPropertyPage(141)
    {
    }

    void UpdateEnables() override { ++updates; }
    void SaveToConfig() override { ++saves; }
    void LoadFromConfig() override { ++loads; }

    int updates = 0;
    int saves = 0;
    int loads = 0;
};

struct PageWithChildren {
    PageWithChildren()
    {
        parent.Create(nullptr, "", 0, RECT {}, nullptr, 0);
        page.Create(141, &parent);
        first.Create("BUTTON", "", WS_CHILD, RECT {}, &page, 1);
        second.Create("EDIT", "", WS_CHILD, RECT {}, &page, 2);
        grandchild.Create("EDIT", "", WS_CHILD, RECT {}, &second, 3);
    }

    CWnd parent;
    CountingPage page;
    CWnd first, second, grandchild;
};

} // namespace

TEST(CKOVApPropertyPage, InitDialogSetsTheInitialisedFlag)
{
    CountingPage page;
    EXPECT_FALSE(page.IsInitialized());
    CWnd parent;
    parent.Create(nullptr, "", 0, RECT {}, nullptr, 0);
    ASSERT_TRUE(page.Create(141, &parent));
    EXPECT_TRUE(page.IsInitialized());
}

TEST(CKOVApPropertyPage, ADisabledPageDisablesItsDirectChildrenOnActivation)
{
    PageWithChildren fixture;
    fixture.page.SetEnabled(FALSE);
    fixture.first.EnableWindow(TRUE);
    EXPECT_TRUE(fixture.page.OnSetActive());
    EXPECT_FALSE(fixture.first.IsWindowEnabled());
    EXPECT_FALSE(fixture.second.IsWindowEnabled());
    EXPECT_TRUE(fixture.grandchild.IsWindowEnabled());
    EXPECT_EQ(fixture.page.updates, 0);
}

TEST(CKOVApPropertyPage, AnEnabledPageEnablesItsChildrenAndUpdates)
{
    PageWithChildren fixture;
    fixture.first.EnableWindow(FALSE);
    EXPECT_TRUE(fixture.page.OnSetActive());
    EXPECT_TRUE(fixture.first.IsWindowEnabled());
    EXPECT_EQ(fixture.page.updates, 1);
    fixture.page.SetEnabled(TRUE);
    EXPECT_EQ(fixture.page.updates, 2);
}

TEST(CKOVApPropertyPage, EnablingBeforeTheWindowExistsOnlyKeepsTheFlag)
{
    CountingPage page;
    page.SetEnabled(FALSE);
    EXPECT_FALSE(page.IsEnabled());
    page.SetEnabled(TRUE);
    EXPECT_TRUE(page.IsEnabled());
}

TEST(CKOVApPropertySheet, ReachesEveryPageInOrder)
{
    CountingPage first, second;
    GUI::CKOVApPropertySheet sheet;
    sheet.AddPage(&first);
    sheet.AddPage(&second);
    CWnd parent;
    parent.Create(nullptr, "", 0, RECT {}, nullptr, 0);
    ASSERT_TRUE(sheet.Create(&parent, WS_CHILD | WS_VISIBLE));
    sheet.SaveAllPages();
    sheet.LoadAllPages();
    first.SetEnabled(FALSE);
    sheet.EnableAllPages();
    EXPECT_EQ(first.saves, 1);
    EXPECT_EQ(second.saves, 1);
    EXPECT_EQ(first.loads, 1);
    EXPECT_TRUE(first.IsEnabled());
    EXPECT_TRUE(sheet.SubclassWindow(nullptr) == FALSE);
}
