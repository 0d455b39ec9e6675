#include "platform/CComboBox.h"

#include "platform/ControlParent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Texts(const CComboBox& combo)
{
    std::vector<std::string> texts;
    for (int i = 0; i < combo.GetCount(); ++i) {
        CString text;
        combo.GetLBText(i, text);
        texts.push_back(text.Str());
    }
    return texts;
}

} // namespace

TEST(CComboBox, AddsItemsWithDataAtTheEnd)
{
    ControlParent parent;
    CComboBox combo;
    ASSERT_TRUE(combo.Create("COMBOBOX", "", WS_CHILD, RECT {}, &parent, 300));
    EXPECT_EQ(combo.GetCount(), 0);
    EXPECT_EQ(combo.GetCurSel(), CB_ERR);

    EXPECT_EQ(combo.AddString("b"), 0);
    EXPECT_EQ(combo.AddString("a"), 1);
    EXPECT_EQ(combo.AddString(""), 2);
    EXPECT_EQ(combo.GetCount(), 3);
    EXPECT_EQ(Texts(combo), (std::vector<std::string> { "b", "a", "" }));
    EXPECT_EQ(combo.GetItemData(1), 0u);

    EXPECT_EQ(combo.SetItemData(1, 0xFFFFFFFEu), CB_OKAY);
    EXPECT_EQ(combo.GetItemData(1), 0xFFFFFFFEu);
    EXPECT_EQ(combo.SetItemData(3, 5), CB_ERR);
    EXPECT_EQ(combo.GetItemData(3), static_cast<DWORD_PTR>(CB_ERR));
    EXPECT_EQ(combo.GetLBTextLen(0), 1);
    EXPECT_EQ(combo.GetLBTextLen(-1), CB_ERR);
}

TEST(CComboBox, SetCurSelOutsideTheListClearsTheSelection)
{
    ControlParent parent;
    CComboBox combo;
    ASSERT_TRUE(combo.Create("COMBOBOX", "", WS_CHILD, RECT {}, &parent, 301));
    combo.AddString("x");
    combo.AddString("y");

    struct Case {
        int index;
        int result;
        int selection;
    };
    const Case cases[] = {
        { 1, 1, 1 },
        { 0, 0, 0 },
        { -1, CB_ERR, CB_ERR },
        { 1, 1, 1 },
        { 2, CB_ERR, CB_ERR }, // one past the end
        { 1, 1, 1 },
        { -7, CB_ERR, CB_ERR },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(combo.SetCurSel(c.index), c.result);
        EXPECT_EQ(combo.GetCurSel(), c.selection);
    }
    EXPECT_EQ(parent.Notifications(), 0);
}

TEST(CComboBox, ResetContentEmptiesListAndSelection)
{
    ControlParent parent;
    CComboBox combo;
    ASSERT_TRUE(combo.Create("COMBOBOX", "", WS_CHILD, RECT {}, &parent, 302));
    combo.AddString("x");
    combo.SetCurSel(0);
    combo.ResetContent();
    EXPECT_EQ(combo.GetCount(), 0);
    EXPECT_EQ(combo.GetCurSel(), CB_ERR);
    CString text = "old";
    combo.GetLBText(0, text);
    EXPECT_TRUE(text.IsEmpty());
}

TEST(CComboBox, SortedListInsertsInOrderAndKeepsTheSelectedItem)
{
    ControlParent parent;
    CComboBox combo;
    ASSERT_TRUE(combo.Create("COMBOBOX", "", WS_CHILD | CBS_SORT, RECT {}, &parent, 303));
    EXPECT_EQ(combo.AddString("delta"), 0);
    EXPECT_EQ(combo.AddString("Bravo"), 0);
    combo.SetItemData(0, 2);
    combo.SetCurSel(1); // delta
    EXPECT_EQ(combo.AddString("alpha"), 0);
    EXPECT_EQ(combo.AddString("charlie"), 2);
    EXPECT_EQ(combo.AddString("bravo"), 2); // after the equal text already there

    EXPECT_EQ(Texts(combo), (std::vector<std::string> { "alpha", "Bravo", "bravo", "charlie", "delta" }));
    EXPECT_EQ(combo.GetCurSel(), 4);
    EXPECT_EQ(combo.GetItemData(1), 2u); // data moves with its item
}

TEST(CComboBox, DeleteStringKeepsTheSelectionOnItsItem)
{
    ControlParent parent;
    CComboBox combo;
    ASSERT_TRUE(combo.Create("COMBOBOX", "", WS_CHILD, RECT {}, &parent, 303));
    for (const char* text : { "a", "b", "c", "d" })
        combo.AddString(text);
    combo.SetItemData(3, 4);
    combo.SetCurSel(3);
    EXPECT_EQ(combo.DeleteString(1), 3);
    EXPECT_EQ(Texts(combo), (std::vector<std::string> { "a", "c", "d" }));
    EXPECT_EQ(combo.GetCurSel(), 2);
    EXPECT_EQ(combo.GetItemData(2), 4u);
    EXPECT_EQ(combo.DeleteString(2), 2);
    EXPECT_EQ(combo.GetCurSel(), CB_ERR) << "the selected item went";
    EXPECT_EQ(combo.DeleteString(5), CB_ERR);
    EXPECT_EQ(combo.GetCount(), 2);
}
