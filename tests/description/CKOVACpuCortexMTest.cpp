/*
 * Checks the defaults, reset and copying of the Cortex-M core description. ExpectResetState holds
 * the expected defaults, and the construction and reset tests share it, so both ways of reaching
 * that state must agree. Changed builds a core whose values differ from those defaults, which lets
 * the reset and copy tests notice a member that was left behind. The embedded SysTick handler is
 * altered and compared through the KernelObjectFields helpers.
 */
#include "description/CKOVACpuCortexM.h"

#include "KernelObjectFields.h"

#include <gtest/gtest.h>

using CPU::Balvony::CKOVACpuCortexM;

namespace {

// Leaves coreName out on purpose: construction empties it while Reset keeps it, so each caller
// checks the name itself.
void ExpectResetState(const CKOVACpuCortexM& core)
{
    EXPECT_EQ(core.priorityBits, 8);
    struct Expected {
        std::int32_t number;
        const char* type;
        const char* defaultHandler;
    };
    // The order matters, because the loop below compares entry i of this table with entry i of the
    // core's exception list.
    const Expected expected[] = {
        { 2, "NMI", "except_nmi" },
        { 3, "Hard fault", "except_hard_fault" },
        { 4, "Memory management fault", "except_memory_management" },
        { 5, "Bus fault", "except_bus_fault" },
        { 6, "Usage fault", "except_usage_fault" },
        { 12, "Debug monitor", "except_debug_monitor" },
    };
    // The sizes must match before the loop indexes the core's list. A failed ASSERT returns from
    // this helper alone, and the calling test carries on with its own checks.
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
    KernelObjectFields::ExpectBaseResetState(core.systickIsr);
    EXPECT_EQ(core.systickIsr.id, "isr_func");
    EXPECT_EQ(core.systickIsr.attribute, 0);
    EXPECT_EQ(core.systickIsr.userAttribute, 0);
    EXPECT_TRUE(core.systickIsr.extendedInformation.IsEmpty());
    // The SysTick handler sits at interrupt 16, the same default that a separately constructed
    // CKOVAIsr has.
    EXPECT_EQ(core.systickIsr.interruptNumber, 16);
    EXPECT_TRUE(core.systickDriver.initFunction.empty());
    EXPECT_TRUE(core.systickDriver.scriptFiles.empty());
    EXPECT_TRUE(core.systickDriver.copyFiles.empty());
    EXPECT_TRUE(core.systickDriver.operations.empty());
    EXPECT_FALSE(core.sleepMode);
    EXPECT_EQ(core.maxInterruptNumber, 255);
}

// Returns a core that differs from the reset state in each member ExpectResetState checks, and in
// its name. A new member needs a non-default value here, otherwise the reset and copy tests pass
// without covering it.
CKOVACpuCortexM Changed()
{
    CKOVACpuCortexM core;
    core.coreName = "Cortex-M7";
    core.priorityBits = 4;
    // Edits the default entries in place, so a later check can derive its value: entry 1 starts as
    // number 3, "Hard fault", and becomes 103, "Hard fault changed".
    for (auto& exception : core.exceptions) {
        exception.number += 100;
        exception.type += " changed";
        exception.userHandler = "my_handler";
        exception.defaultHandler += "_changed";
    }
    // A seventh entry makes the list length differ too, so Reset has to drop it and a copy has to
    // carry it.
    core.exceptions.push_back({ 7, "Reserved", "", "" });
    core.systickUsed = false;
    core.systickLevel = 3;
    KernelObjectFields::ChangeEveryField(core.systickIsr);
    core.systickDriver.initFunction = "_ddr_systick_init";
    core.systickDriver.scriptFiles = { "systick.lua" };
    core.systickDriver.copyFiles = { "systick.c" };
    core.systickDriver.operations = { "systick_start" };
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
    // Reset must bring the list back from seven altered entries to the six defaults, not merely
    // correct the values in place.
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
    // Assign and the copy constructor are separate paths, so both results go through the same
    // checks.
    for (const CKOVACpuCortexM* core : { &target, &copy }) {
        EXPECT_EQ(core->coreName, "Cortex-M7");
        EXPECT_EQ(core->priorityBits, 4);
        // Guards the access to index 1 below.
        ASSERT_EQ(core->exceptions.size(), 7u);
        EXPECT_EQ(core->exceptions[1].number, 103);
        EXPECT_EQ(core->exceptions[1].type, "Hard fault changed");
        EXPECT_EQ(core->exceptions[1].userHandler, "my_handler");
        EXPECT_EQ(core->exceptions[1].defaultHandler, "except_hard_fault_changed");
        EXPECT_FALSE(core->systickUsed);
        EXPECT_EQ(core->systickLevel, 3);
        // Compares the handler with the source as a whole, while the next line pins one literal so
        // that two equally wrong handlers would not pass.
        EXPECT_EQ(KernelObjectFields::Fields(core->systickIsr), KernelObjectFields::Fields(source.systickIsr));
        EXPECT_EQ(core->systickIsr.id, "a_changed_isr_function");
        EXPECT_EQ(core->systickDriver.initFunction, "_ddr_systick_init");
        EXPECT_EQ(core->systickDriver.scriptFiles, std::vector<std::string> { "systick.lua" });
        EXPECT_EQ(core->systickDriver.copyFiles, std::vector<std::string> { "systick.c" });
        EXPECT_EQ(core->systickDriver.operations, std::vector<std::string> { "systick_start" });
        EXPECT_TRUE(core->sleepMode);
        EXPECT_EQ(core->maxInterruptNumber, 97);
    }

    // Assigning the Cortex-M object to the general core type takes over the part they share, shown
    // here by the name.
    CPU::CKOVACpuCore general;
    general.Assign(source);
    EXPECT_EQ(general.coreName, "Cortex-M7");
}

TEST(CKOVACpuCortexM, AssignToItselfChangesNothing)
{
    CKOVACpuCortexM core = Changed();
    // An Assign that cleared its lists before copying would lose them here, since source and
    // target are the same object.
    core.Assign(core);
    EXPECT_EQ(core.exceptions.size(), 7u);
    EXPECT_EQ(core.systickIsr.id, "a_changed_isr_function");
    EXPECT_EQ(core.maxInterruptNumber, 97);
}
