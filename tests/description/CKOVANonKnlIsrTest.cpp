/*
 * Checks the defaults of an interrupt handler outside the kernel and its reading from XML. Like
 * CKOVAIsr it keeps the routine name in id, but it can be filled from the description form alone.
 * Kernel nodes are refused whatever they contain.
 */
#include "description/CKOVANonKnlIsr.h"

#include "KernelObjectFields.h"
#include "description/XmlText.h"

#include <gtest/gtest.h>

using namespace Kernel;
using Kernel::Balvony::CKOVANonKnlIsr;

TEST(CKOVANonKnlIsr, ResetRestoresEveryField)
{
    CKOVANonKnlIsr isr;
    KernelObjectFields::ChangeEveryField(isr);
    isr.Reset();
    KernelObjectFields::ExpectBaseResetState(isr);
    EXPECT_EQ(isr.id, "nkisr_func");
    EXPECT_EQ(isr.attribute, 0);
    EXPECT_TRUE(isr.extendedInformation.IsEmpty());
    EXPECT_EQ(isr.interruptNumber, 16);
}

TEST(CKOVANonKnlIsr, DescriptionForm)
{
    CKOVANonKnlIsr isr;
    // The attribute text x is no number, so the attribute stays 0 while Read still returns true
    // and stores the other values.
    EXPECT_TRUE(isr.Read(ParseXml(R"(<NonKnlIsr name="trace"><CFG_NKISRINTNO>44</CFG_NKISRINTNO>
        <CFG_NKISR>tim_isr</CFG_NKISR><CFG_NKISREXINF>2</CFG_NKISREXINF><CFG_NKISRATR>x</CFG_NKISRATR>
        </NonKnlIsr>)"),
        KernelObjectForm::Description));
    EXPECT_EQ(isr.name, "trace");
    EXPECT_EQ(isr.interruptNumber, 44);
    EXPECT_EQ(isr.id, "tim_isr");
    EXPECT_EQ(isr.extendedInformation, "2");
    EXPECT_EQ(isr.attribute, 0);
}

TEST(CKOVANonKnlIsr, KernelFormIsAlwaysRefused)
{
    // The second node mixes in a description tag and the third holds the SysTick routine that
    // CKOVAIsr accepts. Neither may change the ID or the number.
    const char* nodes[] = {
        "<nkisr/>",
        "<nkisr><interrupt_number>3</interrupt_number><CFG_NKISRINTNO>4</CFG_NKISRINTNO></nkisr>",
        "<nkisr><system_use>1</system_use><service_routine>_ddr_m4_systick</service_routine></nkisr>",
    };
    for (const char* xml : nodes) {
        SCOPED_TRACE(xml);
        CKOVANonKnlIsr isr;
        EXPECT_FALSE(isr.Read(ParseXml(xml), KernelObjectForm::Kernel));
        EXPECT_EQ(isr.id, "nkisr_func");
        EXPECT_EQ(isr.interruptNumber, 16);
    }
}
