/*
 * Checks how a category node is parsed into a tree of elements that are found by key. A category's
 * key is its name and a parameter's key is its symbol. Keys are unique within one category, so a
 * later child with a key already in use is discarded together with its own children.
 */
#include "description/CKOVAPavinCategory.h"

#include "description/CKOVAPavinOther.h"
#include "description/CKOVAPavinParameter.h"
#include "description/XmlText.h"

#include <gtest/gtest.h>

using namespace PAVIN;

TEST(CKOVAPavinCategory, ReadsNameAndKnownChildren)
{
    // Parse records this parent in the category but the test never adds the category to it, so
    // linking upwards is separate from adding a child.
    CKOVAPavinCategory parent;
    CKOVAPavinCategory category;
    category.Parse(ParseXml(R"(<Category name="Clock">
        <Parameter symbol="CFG_A">1</Parameter>
        <Unknown name="x"/>
        <SubCategory name="Bus"><Parameter symbol="CFG_B">2</Parameter></SubCategory>
    </Category>)"),
        &parent);

    EXPECT_EQ(category.GetKey(), "Clock");
    EXPECT_EQ(category.Parent(), &parent);
    EXPECT_EQ(category.ChildCount(), 2u); // the attribute set and the unknown tag vanish
    const CKOVAPavinElement* bus = FindChild(&category, "Bus");
    // Stops the test before the pointer is used if the nested category was not found.
    ASSERT_NE(bus, nullptr);
    EXPECT_EQ(bus->Parent(), &category);
    EXPECT_EQ(FindChild(bus, "CFG_B")->ValueText(), "2");
}

TEST(CKOVAPavinCategory, SecondChildWithTheSameNameIsDropped)
{
    CKOVAPavinCategory category;
    category.Parse(ParseXml(R"(<Category>
        <Category name="Clock"><Parameter symbol="CFG_FIRST">1</Parameter></Category>
        <Category name="Clock"><Parameter symbol="CFG_SECOND">2</Parameter></Category>
        <Other/><Other name="x"/><Other/>
    </Category>)"),
        nullptr);

    EXPECT_EQ(category.GetKey(), "");
    // The three Other elements share the empty key, even the one with a name attribute, so the
    // first one stays and the rest are dropped.
    EXPECT_EQ(category.ChildCount(), 2u); // Clock and one plain other element
    const CKOVAPavinElement* clock = FindChild(&category, "Clock");
    ASSERT_NE(clock, nullptr);
    // Finding CFG_FIRST but not CFG_SECOND shows that the first Clock wins and the two are not
    // merged.
    EXPECT_NE(FindChild(clock, "CFG_FIRST"), nullptr);
    EXPECT_EQ(FindChild(clock, "CFG_SECOND"), nullptr);
    const CKOVAPavinElement* other = FindChild(&category, "");
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other->AsOther(), nullptr);
    EXPECT_EQ(other->Parent(), nullptr); // a plain other element records no parent
}
