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

    enum class Kind { SpinBox, CheckBox, RadioButton, ComboBox, Other };
    struct Case {
        const char* symbol;
        const char* control;
        Kind kind;
    };
    const Case cases[] = {
        { "CFG_SET", "SPIN", Kind::SpinBox },
        { "CFG_SET", "CHECK", Kind::CheckBox },
        { "CFG_SET", "RADIO", Kind::RadioButton },
        { "CFG_SET", "COMBO", Kind::ComboBox },
        { "CFG_SET", "TEXT", Kind::Other },
        { "CFG_SET", "NONE", Kind::Other },
        { "CFG_NONE", "SPIN", Kind::Other },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.symbol) + " " + c.control);
        const CKOVAPavinElement* nested = FindNestedChild(&category, c.symbol, c.control);
        const auto expected = [&](Kind kind) { return c.kind == kind ? nested : nullptr; };
        EXPECT_EQ(FindSpinBox(&category, c.symbol, c.control), expected(Kind::SpinBox));
        EXPECT_EQ(FindCheckBox(&category, c.symbol, c.control), expected(Kind::CheckBox));
        EXPECT_EQ(FindRadioButton(&category, c.symbol, c.control), expected(Kind::RadioButton));
        EXPECT_EQ(FindComboBox(&category, c.symbol, c.control), expected(Kind::ComboBox));
    }
    EXPECT_EQ(FindSpinBox(nullptr, "CFG_SET", "SPIN"), nullptr);
    EXPECT_EQ(FindCheckBox(nullptr, "CFG_SET", "CHECK"), nullptr);
    EXPECT_EQ(FindRadioButton(nullptr, "CFG_SET", "RADIO"), nullptr);
    EXPECT_EQ(FindComboBox(nullptr, "CFG_SET", "COMBO"), nullptr);
}
