#include "description/CKOVAPavinParameter.h"

#include "description/XmlText.h"

#include <gtest/gtest.h>

using namespace PAVIN;

TEST(CKOVAPavinParameter, ValueTextOrChildren)
{
    struct Case {
        const char* name;
        const char* xml;
        const char* valueText;
        std::size_t children;
    };
    const Case cases[] = {
        { "text only", R"(<Parameter symbol="CFG_A">12</Parameter>)", "12", 0 },
        { "white space collapses", "<Parameter symbol=\"CFG_A\">\n   one   two\n\tthree  </Parameter>", "one two three",
            0 },
        { "attributes only", R"(<Parameter symbol="CFG_A" alias="a"/>)", "", 0 },
        { "control child", R"(<Parameter symbol="CFG_A"><SpinBox name="IDC_S"/></Parameter>)", "", 1 },
        { "text beside a child is ignored", R"(<Parameter symbol="CFG_A">12<CheckBox/></Parameter>)", "", 1 },
        { "unknown child still hides the text", R"(<Parameter symbol="CFG_A">12<Foo/></Parameter>)", "", 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CKOVAPavinParameter parameter;
        parameter.Parse(ParseXml(c.xml), nullptr);
        EXPECT_EQ(parameter.GetKey(), "CFG_A");
        EXPECT_EQ(parameter.ValueText(), c.valueText);
        EXPECT_EQ(parameter.ChildCount(), c.children);
    }
}

TEST(CKOVAPavinParameter, SymbolAliasAndControlsByName)
{
    CKOVAPavinParameter parent;
    CKOVAPavinParameter parameter;
    parameter.Parse(ParseXml(R"(<Parameter symbol="CFG_USE" alias="use">
        <CheckBox name="IDC_CHK_USE" checked="true"/>
        <ComboBox name="IDC_CB"/>
        <CheckBox name="IDC_CHK_USE"/>
    </Parameter>)"),
        &parent);

    EXPECT_EQ(parameter.GetKey(), "CFG_USE");
    EXPECT_EQ(parameter.GetAlias(), "use");
    EXPECT_EQ(parameter.Parent(), &parent);
    EXPECT_EQ(parameter.ChildCount(), 2u);
    const CKOVAPavinElement* check = FindChild(&parameter, "IDC_CHK_USE");
    ASSERT_NE(check, nullptr);
    ASSERT_NE(check->AsCheckBox(), nullptr);
    EXPECT_EQ(check->Parent(), &parameter);
    EXPECT_NE(FindChild(&parameter, "IDC_CB")->AsComboBox(), nullptr);
}

TEST(CKOVAPavinParameter, AbsentAttributesAreEmpty)
{
    CKOVAPavinParameter parameter;
    parameter.Parse(ParseXml("<Parameter>5</Parameter>"), nullptr);
    EXPECT_EQ(parameter.GetKey(), "");
    EXPECT_EQ(parameter.GetAlias(), "");
    EXPECT_NE(parameter.AsParameter(), nullptr);
    EXPECT_EQ(parameter.AsCategory(), nullptr);
}
