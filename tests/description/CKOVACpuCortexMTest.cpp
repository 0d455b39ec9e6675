#include "description/CKOVACpuCortexM.h"

#include <gtest/gtest.h>

using CPU::Balvony::CKOVACpuCortexM;

namespace {

void ExpectResetState(const CKOVACpuCortexM& core)
{
    EXPECT_EQ(core.priorityBits, 8);
    struct Expected {
        std::int32_t number;
        const char* type;
        const char* defaultHandler;
    };
    const Expected expected[] = {
        { 2, "NMI", "except_nmi" },
        { 3, "Hard fault", "except_hard_fault" },
        { 4, "Memory management fault", "except_memory_management" },
        { 5, "Bus fault", "except_bus_fault" },
        { 6, "Usage fault", "except_usage_fault" },
        { 12, "Debug monitor", "except_debug_monitor" },
    };
    ASSERT_EQ(core.exceptions.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].type);
        EXPECT_EQ(core.exceptions[i].number, expected[i].number);
        EXPECT_EQ(core.exceptions[i].type, expected[i].type);
        EXPECT_EQ(core.exceptions[i].userHandler, "");
        EXPECT_EQ(core.exceptions[i].defaultHandler, expected[i].defaultHandler);
    }
    EXPECT_TRUE(core.systickUsed);
    EXPECT_EQ(core.systickLevel, 255);
    EXPECT_EQ(core.systickIsr.id, "isr_func");
    EXPECT_EQ(core.systickIsr.interruptNumber, 16);
    EXPECT_FALSE(core.systickIsr.externalUse);
    EXPECT_TRUE(core.systickDriver.initFunction.empty());
    EXPECT_TRUE(core.systickDriver.scriptFiles.empty());
    EXPECT_FALSE(core.sleepMode);
    EXPECT_EQ(core.maxInterruptNumber, 255);
}

CKOVACpuCortexM Changed()
{
    CKOVACpuCortexM core;
    core.coreName = "Cortex-M7";
    core.priorityBits = 4;
    core.exceptions[1].userHandler = "my_hard_fault";
    core.exceptions.push_back({ 7, "Reserved", "", "" });
    core.systickUsed = false;
    core.systickLevel = 3;
    core.systickIsr.id = "_ddr_m_systick";
    core.systickIsr.externalUse = true;
    core.systickDriver.initFunction = "_ddr_systick_init";
    core.sleepMode = true;
    core.maxInterruptNumber = 97;
    return core;
}

} // namespace

TEST(CKOVACpuCortexM, ConstructionGivesTheResetState)
{
    CKOVACpuCortexM core;
    ExpectResetState(core);
    EXPECT_TRUE(core.coreName.empty());
}

TEST(CKOVACpuCortexM, ResetRestoresEverythingButTheCoreName)
{
    CKOVACpuCortexM core = Changed();
    core.Reset();
    ExpectResetState(core);
    EXPECT_EQ(core.coreName, "Cortex-M7");
}

TEST(CKOVACpuCortexM, AssignCopiesEveryField)
{
    const CKOVACpuCortexM source = Changed();
    CKOVACpuCortexM target;
    target.Assign(source);
    CKOVACpuCortexM copy(source);
    for (const CKOVACpuCortexM* core : { &target, &copy }) {
        EXPECT_EQ(core->coreName, "Cortex-M7");
        EXPECT_EQ(core->priorityBits, 4);
        ASSERT_EQ(core->exceptions.size(), 7u);
        EXPECT_EQ(core->exceptions[1].userHandler, "my_hard_fault");
        EXPECT_FALSE(core->systickUsed);
        EXPECT_EQ(core->systickLevel, 3);
        EXPECT_EQ(core->systickIsr.id, "_ddr_m_systick");
        EXPECT_TRUE(core->systickIsr.externalUse);
        EXPECT_EQ(core->systickDriver.initFunction, "_ddr_systick_init");
        EXPECT_TRUE(core->sleepMode);
        EXPECT_EQ(core->maxInterruptNumber, 97);
    }

    CPU::CKOVACpuCore general;
    general.Assign(source);
    EXPECT_EQ(general.coreName, "Cortex-M7");
}

TEST(CKOVACpuCortexM, AssignToItselfChangesNothing)
{
    CKOVACpuCortexM core = Changed();
    core.Assign(core);
    EXPECT_EQ(core.exceptions.size(), 7u);
    EXPECT_EQ(core.systickIsr.id, "_ddr_m_systick");
    EXPECT_EQ(core.maxInterruptNumber, 97);
}
