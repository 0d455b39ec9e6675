#include "description/CKOVAPavinElement.h"

#include "description/CKOVAPavinCategory.h"
#include "description/CKOVAPavinCheckBox.h"
#include "description/CKOVAPavinComboBox.h"
#include "description/CKOVAPavinOther.h"
#include "description/CKOVAPavinRadioButton.h"
#include "description/CKOVAPavinSpinBox.h"
#include "description/XmlText.h"

#include <gtest/gtest.h>

using namespace PAVIN;

namespace {

// An element that counts its own Clear and its destruction.
class CountingElement : public CKOVAPavinOther {
public:
    CountingElement(int& clears, int& deletes)
        : m_clears(clears)
        , m_deletes(deletes)
    {
    }
    ~CountingElement() override { ++m_deletes; }

    void Clear() override
    {
        ++m_clears;
        CKOVAPavinOther::Clear();
    }

private:
    int& m_clears;
    int& m_deletes;
};

} // namespace

TEST(CKOVAPavinElement, FirstChildUnderAKeyWins)
{
    CKOVAPavinCategory parent;
    auto first = std::make_unique<CKOVAPavinCategory>();
    const CKOVAPavinElement* firstAddress = first.get();
    EXPECT_TRUE(parent.AddChild("Clock", std::move(first)));

    int clears = 0;
    int deletes = 0;
    EXPECT_FALSE(parent.AddChild("Clock", std::make_unique<CountingElement>(clears, deletes)));
    EXPECT_EQ(deletes, 1); // the refused child is gone
    EXPECT_EQ(FindChild(&parent, "Clock"), firstAddress);
    EXPECT_EQ(parent.ChildCount(), 1u);
    EXPECT_FALSE(parent.AddChild("Null", nullptr));
}

TEST(CKOVAPavinElement, KeysAreExact)
{
    CKOVAPavinCategory parent;
    parent.AddChild("Clock", std::make_unique<CKOVAPavinCategory>());
    EXPECT_EQ(FindChild(&parent, "clock"), nullptr);
    EXPECT_EQ(FindChild(&parent, "Clock "), nullptr);
    EXPECT_NE(FindChild(&parent, "Clock"), nullptr);
    EXPECT_EQ(FindChild(nullptr, "Clock"), nullptr);
}

TEST(CKOVAPavinElement, ClearRunsEachChildsClearAndDeletesIt)
{
    int clears = 0;
    int deletes = 0;
    {
        CKOVAPavinCategory parent;
        parent.AddChild("a", std::make_unique<CountingElement>(clears, deletes));
        parent.AddChild("b", std::make_unique<CountingElement>(clears, deletes));
        parent.Clear();
        EXPECT_EQ(clears, 2);
        EXPECT_EQ(deletes, 2);
        EXPECT_EQ(parent.ChildCount(), 0u);
        parent.AddChild("c", std::make_unique<CountingElement>(clears, deletes));
    }
    EXPECT_EQ(deletes, 3); // destroying the parent deletes its subtree
}

TEST(CKOVAPavinElement, FindNestedChildIsNullWhenAnyStepIsAbsent)
{
    CKOVAPavinCategory category;
    category.Parse(ParseXml(R"(<Category name="Clock">
        <Parameter symbol="CFG_HSE"><SpinBox name="IDC_SPIN"/></Parameter>
    </Category>)"),
        nullptr);

    struct Case {
        const char* parameter;
        const char* control;
        bool found;
    };
    const Case cases[] = {
        { "CFG_HSE", "IDC_SPIN", true },
        { "CFG_HSI", "IDC_SPIN", false },
        { "CFG_HSE", "IDC_EDIT", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.parameter) + " " + c.control);
        EXPECT_EQ(FindNestedChild(&category, c.parameter, c.control) != nullptr, c.found);
    }
    EXPECT_EQ(FindNestedChild(nullptr, "CFG_HSE", "IDC_SPIN"), nullptr);
    EXPECT_NE(FindNestedChild(&category, "CFG_HSE", "IDC_SPIN")->AsSpinBox(), nullptr);
}

TEST(CKOVAPavinElement, EachTypedLookupFindsOnlyItsOwnKind)
{
    CKOVAPavinCategory category;
    category.Parse(ParseXml(R"(<Category name="Clock">
        <Parameter symbol="CFG_SET">
            <SpinBox name="SPIN"/><CheckBox name="CHECK"/><RadioButton name="RADIO"/><ComboBox name="COMBO"/>
            <TextBox name="TEXT"/>
        </Parameter>
    </Category>)"),
        nullptr);

    struct Case {
        const char* symbol;
        const char* control;
        bool spin;
        bool check;
        bool radio;
        bool combo;
    };
    const Case cases[] = {
        { "CFG_SET", "SPIN", true, false, false, false },
        { "CFG_SET", "CHECK", false, true, false, false },
        { "CFG_SET", "RADIO", false, false, true, false },
        { "CFG_SET", "COMBO", false, false, false, true },
        { "CFG_SET", "TEXT", false, false, false, false },
        { "CFG_SET", "NONE", false, false, false, false },
        { "CFG_NONE", "SPIN", false, false, false, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.symbol) + " " + c.control);
        const CKOVAPavinElement* nested = FindNestedChild(&category, c.symbol, c.control);
        const CKOVAPavinElement* spin = FindSpinBox(&category, c.symbol, c.control);
        const CKOVAPavinElement* check = FindCheckBox(&category, c.symbol, c.control);
        const CKOVAPavinElement* radio = FindRadioButton(&category, c.symbol, c.control);
        const CKOVAPavinElement* combo = FindComboBox(&category, c.symbol, c.control);
        EXPECT_EQ(spin, c.spin ? nested : nullptr);
        EXPECT_EQ(check, c.check ? nested : nullptr);
        EXPECT_EQ(radio, c.radio ? nested : nullptr);
        EXPECT_EQ(combo, c.combo ? nested : nullptr);
    }
    EXPECT_EQ(FindSpinBox(nullptr, "CFG_SET", "SPIN"), nullptr);
    EXPECT_EQ(FindCheckBox(nullptr, "CFG_SET", "CHECK"), nullptr);
    EXPECT_EQ(FindRadioButton(nullptr, "CFG_SET", "RADIO"), nullptr);
    EXPECT_EQ(FindComboBox(nullptr, "CFG_SET", "COMBO"), nullptr);
}
