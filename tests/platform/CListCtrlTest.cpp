#include "platform/CListCtrl.h"

#include "platform/ControlParent.h"

#include <gtest/gtest.h>

namespace {

struct ListFixture : ::testing::Test {
    void SetUp() override
    {
        ASSERT_TRUE(list.Create("SysListView32", "", WS_CHILD | LVS_REPORT, RECT {}, &parent, 300));
        list.InsertColumn(0, "number", LVCFMT_LEFT, 50);
        list.InsertColumn(1, "type", LVCFMT_LEFT, 150);
        list.InsertColumn(2, "handler", LVCFMT_LEFT, 200);
    }

    ControlParent parent;
    CMFCListCtrl list;
};

} // namespace

TEST_F(ListFixture, TheHeaderCountsTheColumns)
{
    ASSERT_NE(list.GetHeaderCtrl(), nullptr);
    EXPECT_EQ(list.GetHeaderCtrl()->GetItemCount(), 3);
    for (int count = list.GetHeaderCtrl()->GetItemCount(); count > 0; --count)
        EXPECT_TRUE(list.DeleteColumn(0));
    EXPECT_EQ(list.GetHeaderCtrl()->GetItemCount(), 0);
    EXPECT_FALSE(list.DeleteColumn(0));
}

TEST_F(ListFixture, ColumnsKeepTheirTextsAndWidths)
{
    char text[32] = {};
    LVCOLUMN column;
    column.pszText = text;
    column.cchTextMax = sizeof text;
    ASSERT_TRUE(list.GetColumn(1, &column));
    EXPECT_STREQ(text, "type");
    EXPECT_EQ(column.cx, 150);
    EXPECT_FALSE(list.GetColumn(3, &column));
}

TEST_F(ListFixture, RowsHoldAnItemAndSubItems)
{
    EXPECT_EQ(list.InsertItem(0, "2"), 0);
    EXPECT_EQ(list.InsertItem(5, "3"), 1); // past the end: appended
    EXPECT_EQ(list.InsertItem(-1, "x"), -1);
    EXPECT_TRUE(list.SetItemText(1, 2, "Handler"));
    EXPECT_FALSE(list.SetItemText(1, 3, "no such column"));
    EXPECT_FALSE(list.SetItemText(2, 1, "no such row"));
    EXPECT_EQ(list.GetItemCount(), 2);
    EXPECT_STREQ(list.GetItemText(1, 0), "3");
    EXPECT_STREQ(list.GetItemText(1, 1), ""); // never set
    EXPECT_STREQ(list.GetItemText(1, 2), "Handler");
    EXPECT_STREQ(list.GetItemText(7, 0), "");
    EXPECT_TRUE(list.DeleteAllItems());
    EXPECT_EQ(list.GetItemCount(), 0);
}

TEST_F(ListFixture, ASingleSelectionListKeepsOneSelectedRow)
{
    struct Case {
        DWORD style;
        int firstSelected;
        int nextSelected;
    };
    const Case cases[] = { { 0, 0, 2 }, { LVS_SINGLESEL, 2, -1 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        list.DeleteAllItems();
        list.ModifyStyle(LVS_SINGLESEL, c.style);
        for (int row = 0; row < 3; ++row)
            list.InsertItem(row, "row");
        list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
        list.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
        int first = list.GetNextItem(-1, LVNI_SELECTED);
        EXPECT_EQ(first, c.firstSelected);
        EXPECT_EQ(list.GetNextItem(first, LVNI_SELECTED), c.nextSelected);
    }
    EXPECT_EQ(parent.Notifications(), 0); // a selection by code tells nobody
}

TEST_F(ListFixture, ExtendedStylesAreAddedToThoseSet)
{
    EXPECT_EQ(list.SetExtendedStyle(LVS_EX_GRIDLINES), 0u);
    EXPECT_EQ(list.SetExtendedStyle(list.GetExtendedStyle() | LVS_EX_FULLROWSELECT), LVS_EX_GRIDLINES);
    EXPECT_EQ(list.GetExtendedStyle(), LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
}

TEST_F(ListFixture, ADoubleClickSelectsTheRowAndTellsTheParent)
{
    list.ModifyStyle(0, LVS_SINGLESEL);
    list.InsertItem(0, "a");
    list.InsertItem(1, "b");
    ListViewDoubleClick(list.GetSafeHwnd(), 1);
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 1);
    ASSERT_EQ(parent.Received().size(), 1u);
    EXPECT_EQ(parent.Received()[0], (ControlParent::Notification { 300, NM_DBLCLK }));
}
