#include "description/CKOVAPavinCortexM.h"

#include "description/CKOVAPavinSystick.h"
#include "description/DeviceFixture.h"
#include "description/ValueText.h"

#include <gtest/gtest.h>

using namespace PAVIN;

TEST(CKOVAPavinCortexM, ReadsTheCoreCategory)
{
    CKOVAPavinCategory root;
    CKOVAPavinCortexM core;
    core.Parse(DeviceCategoryNode("Core"), &root);

    EXPECT_EQ(core.GetKey(), "Core");
    EXPECT_EQ(core.Parent(), &root);
    EXPECT_EQ(core.AsCategory(), &core);
    EXPECT_EQ(core.CoreName(), "Cortex-M7");
    EXPECT_EQ(core.CoreId(), 7);
    EXPECT_EQ(core.Directory(), "cortex_m7");
    EXPECT_EQ(GetElementInt(FindChild(&core, "CFG_PREEMPTION")), 4);

    // The parameter, the first Systick and one plain other element under the empty key (the
    // lower-case other, first of three); the second Systick and the Isr child are gone.
    EXPECT_EQ(core.ChildCount(), 3u);
    const auto* systick = dynamic_cast<const CKOVAPavinSystick*>(FindChild(&core, "Systick"));
    ASSERT_NE(systick, nullptr);
    EXPECT_EQ(systick->Isr().id, "_ddr_m_systick");
    EXPECT_EQ(systick->Parent(), &core);
    const CKOVAPavinElement* plain = FindChild(&core, "");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(dynamic_cast<const CKOVAPavinSystick*>(plain), nullptr);
    EXPECT_EQ(FindChild(&core, "Spare"), nullptr); // a plain other element keeps the empty key
}

TEST(CKOVAPavinCortexM, CoreAttributes)
{
    struct Case {
        const char* xml;
        const char* coreName;
        std::int32_t coreId;
        const char* directory;
    };
    const Case cases[] = {
        { "<Category/>", "", 0, "" },
        { R"(<Category CoreID="0x7"/>)", "", 0, "" },
        { R"(<Category CoreID=" 12 " CoreName="M7" Dir="d"/>)", "M7", 12, "d" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xml);
        CKOVAPavinCortexM core;
        core.Parse(ParseXml(c.xml), nullptr);
        EXPECT_EQ(core.CoreName(), c.coreName);
        EXPECT_EQ(core.CoreId(), c.coreId);
        EXPECT_EQ(core.Directory(), c.directory);
    }
}

TEST(CKOVAPavinCortexM, LowerCaseOtherIsNoSystick)
{
    CKOVAPavinCortexM core;
    core.Parse(ParseXml(R"(<Category name="Core"><other name="Systick"/></Category>)"), nullptr);
    EXPECT_EQ(FindChild(&core, "Systick"), nullptr);
    const CKOVAPavinElement* plain = FindChild(&core, "");
    ASSERT_NE(plain, nullptr);
    EXPECT_NE(plain->AsOther(), nullptr);
}

TEST(CKOVAPavinCortexM, ClearKeepsTheAttributes)
{
    CKOVAPavinCortexM core;
    core.Parse(DeviceCategoryNode("Core"), nullptr);
    core.Clear();
    EXPECT_EQ(core.ChildCount(), 0u);
    EXPECT_EQ(core.GetKey(), "Core");
    EXPECT_EQ(core.CoreName(), "Cortex-M7");
    EXPECT_EQ(core.CoreId(), 7);
}
