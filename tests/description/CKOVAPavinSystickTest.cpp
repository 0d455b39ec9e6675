#include "description/CKOVAPavinSystick.h"

#include "description/CKOVAPavinCheckBox.h"
#include "description/CKOVAPavinCortexM.h"
#include "description/DeviceFixture.h"

#include <gtest/gtest.h>

using namespace PAVIN;

namespace {

const CKOVAPavinSystick* SystickOf(const CKOVAPavinCortexM& core)
{
    return dynamic_cast<const CKOVAPavinSystick*>(FindChild(&core, "Systick"));
}

} // namespace

TEST(CKOVAPavinSystick, IsrChildrenActOnOneRecord)
{
    CKOVAPavinCortexM core;
    core.Parse(DeviceCategoryNode("Core"), nullptr);
    const CKOVAPavinSystick* systick = SystickOf(core);
    ASSERT_NE(systick, nullptr);
    EXPECT_EQ(systick->GetKey(), "Systick");
    EXPECT_EQ(systick->AsOther(), systick);

    const Kernel::Balvony::CKOVAIsr& isr = systick->Isr();
    EXPECT_EQ(isr.interruptNumber, 15); // only in the first
    EXPECT_EQ(isr.id, "_ddr_m_systick"); // only in the first
    EXPECT_EQ(isr.extendedInformation, "2"); // the second overrides
    EXPECT_EQ(isr.attribute, 1); // only in the second

    EXPECT_EQ(systick->Driver().initFunction, "_ddr_systick_init");
    EXPECT_EQ(systick->Driver().scriptFiles, std::vector<std::string> { "scripts\\systick.c.lua" });
    const CKOVAPavinElement* check = FindNestedChild(systick, "CFG_SYSTICK_USE", "IDC_CHK_SYSTICK");
    ASSERT_NE(check, nullptr);
    ASSERT_NE(check->AsCheckBox(), nullptr);
    EXPECT_TRUE(check->AsCheckBox()->Checked());
}

TEST(CKOVAPavinSystick, LastDriverWins)
{
    CKOVAPavinSystick systick;
    systick.Parse(ParseXml(R"(<Other name="Systick">
        <Driver><init>a</init><operation>x</operation></Driver><Driver><init>b</init></Driver></Other>)"),
        nullptr);
    EXPECT_EQ(systick.Driver().initFunction, "b");
    EXPECT_TRUE(systick.Driver().operations.empty());
}

TEST(CKOVAPavinSystick, ClearResetsTheRecordAndTheDriver)
{
    CKOVAPavinCortexM core;
    core.Parse(DeviceCategoryNode("Core"), nullptr);
    auto* systick = const_cast<CKOVAPavinSystick*>(SystickOf(core));
    ASSERT_NE(systick, nullptr);
    systick->Clear();
    EXPECT_EQ(systick->Isr().id, "isr_func");
    EXPECT_EQ(systick->Isr().interruptNumber, 16);
    EXPECT_TRUE(systick->Driver().initFunction.empty());
    EXPECT_EQ(systick->ChildCount(), 0u);
    EXPECT_EQ(systick->GetKey(), "Systick");
}
