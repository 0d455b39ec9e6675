#include "description/CKOVAPavinSettings.h"

#include "description/CKOVAPavinSpinBox.h"
#include "description/ElementFactory.h"
#include "description/ValueText.h"
#include "description/XmlText.h"

#include <gtest/gtest.h>

using namespace PAVIN;

namespace {

// A root that reads its file's children as a category does, and counts its loads.
class TestSettings : public CKOVAPavinSettings {
public:
    void Parse(const boost::property_tree::ptree& node, CKOVAPavinElement* parent) override
    {
        CKOVAPavinSettings::Parse(node, parent);
        ++m_parses;
        for (const auto& [tag, child] : node)
            ParseChildElement(*this, tag, child);
    }

    int Parses() const { return m_parses; }

private:
    int m_parses = 0;
};

} // namespace

TEST(CKOVAPavinSettings, LoadsTheFileIntoTheRoot)
{
    MessageBoxCapture boxes;
    TestSettings root;
    ASSERT_TRUE(root.Load(DataPath("settings.pavin")));
    EXPECT_TRUE(boxes.Boxes().empty());

    EXPECT_EQ(root.GetKey(), "1.2.0");
    EXPECT_EQ(root.Parent(), &root);
    EXPECT_EQ(root.AsSettings(), &root);
    EXPECT_EQ(root.ChildCount(), 1u); // Identity is no element; the second Clock is dropped
    const CKOVAPavinElement* clock = FindChild(&root, "Clock");
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(FindChild(clock, "CFG_SECOND"), nullptr);
    EXPECT_EQ(GetElementInt(FindChild(clock, "CFG_PLLM")), 8);
    EXPECT_EQ(GetElementInt(FindNestedChild(clock, "Bus", "CFG_APB1_DIV")), 4);
    const CKOVAPavinElement* spin = FindNestedChild(clock, "CFG_HSE_FREQ", "IDC_SPIN_HSE");
    ASSERT_NE(spin, nullptr);
    ASSERT_NE(spin->AsSpinBox(), nullptr);
    EXPECT_EQ(spin->AsSpinBox()->Pos(), 8000000);
}

TEST(CKOVAPavinSettings, FailedLoadLeavesTheTree)
{
    const char* failing[] = { "missing.pavin", "syntax_error.pavin", "empty.pavin", "comments_only.pavin" };
    for (const char* file : failing) {
        SCOPED_TRACE(file);
        TestSettings root;
        {
            MessageBoxCapture boxes;
            ASSERT_TRUE(root.Load(DataPath("settings.pavin")));
        }
        const CKOVAPavinElement* clock = FindChild(&root, "Clock");
        MessageBoxCapture boxes;
        EXPECT_FALSE(root.Load(DataPath(file)));
        EXPECT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(root.Parses(), 1);
        EXPECT_EQ(root.GetKey(), "1.2.0");
        EXPECT_EQ(FindChild(&root, "Clock"), clock);
    }
}

TEST(CKOVAPavinSettings, AnotherLoadReplacesTheTree)
{
    MessageBoxCapture boxes;
    TestSettings root;
    ASSERT_TRUE(root.Load(DataPath("settings.pavin")));
    ASSERT_TRUE(root.Load(DataPath("second.pavin")));
    // A root element of another name is parsed all the same, but gives no version.
    EXPECT_EQ(root.GetKey(), "");
    EXPECT_EQ(FindChild(&root, "Clock"), nullptr);
    EXPECT_NE(FindChild(&root, "Port"), nullptr);
    EXPECT_EQ(root.Parses(), 2);
}
