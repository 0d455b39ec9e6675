/*
 * Checks the defaults of an interrupt handler and how it is read from XML. The handler's function
 * name is stored in id, which is why the ID checks compare routine names. Kernel nodes marked for
 * system or device use are normally refused, with one exception: the known SysTick routines are
 * accepted, renamed to a common name and flagged for external use. That path leaves the attributes
 * alone.
 */
#include "description/CKOVAIsr.h"

#include "KernelObjectFields.h"
#include "description/XmlText.h"

#include <gtest/gtest.h>

using namespace Kernel;
using Kernel::Balvony::CKOVAIsr;

TEST(CKOVAIsr, ResetRestoresEveryField)
{
    CKOVAIsr isr;
    KernelObjectFields::ChangeEveryField(isr);
    isr.Reset();
    KernelObjectFields::ExpectBaseResetState(isr);
    EXPECT_EQ(isr.id, "isr_func");
    EXPECT_EQ(isr.attribute, 0);
    EXPECT_EQ(isr.userAttribute, 0);
    EXPECT_TRUE(isr.extendedInformation.IsEmpty());
    EXPECT_EQ(isr.interruptNumber, 16);
}

TEST(CKOVAIsr, BothForms)
{
    struct Case {
        const char* name;
        const char* xml;
        KernelObjectForm form;
        bool result;
        const char* handler;
        std::int32_t number;
        const char* information;
        std::int32_t attribute;
        std::int32_t userAttribute;
        bool externalUse;
    };
    // Both _ddr_m4_systick and _ddr_m3_systick end up as _ddr_m_systick with externalUse set. The
    // M3 row gives no interrupt number, so 16 stays, while the M4 row stores its 15. Any other
    // routine x on a system node, or none at all, makes Read return false with the defaults
    // intact. A kernel node's id attribute is ignored, because the name comes from
    // service_routine. In the description form a second CFG_ISR replaces the first, and tags must
    // match in case.
    const Case cases[] = {
        { "no children", "<Isr/>", KernelObjectForm::Description, true, "isr_func", 16, "", 0, 0, false },
        { "every child",
            R"(<Isr><CFG_ISRINTNO>77</CFG_ISRINTNO><CFG_ISR>eth_isr</CFG_ISR><CFG_ISREXINF>1</CFG_ISREXINF>
                <CFG_ISRATR>2</CFG_ISRATR><CFG_ISRATR_USR>3</CFG_ISRATR_USR></Isr>)",
            KernelObjectForm::Description, true, "eth_isr", 77, "1", 2, 3, false },
        { "second handler wins", "<Isr><CFG_ISR>first</CFG_ISR><CFG_ISR>second</CFG_ISR></Isr>",
            KernelObjectForm::Description, true, "second", 16, "", 0, 0, false },
        { "other case ignored", "<Isr><cfg_isr>lower</cfg_isr></Isr>", KernelObjectForm::Description, true, "isr_func",
            16, "", 0, 0, false },
        { "kernel user object",
            "<isr><interrupt_number>53</interrupt_number><service_routine>uart_isr</service_routine>"
            "<extended_info>4</extended_info></isr>",
            KernelObjectForm::Kernel, true, "uart_isr", 53, "4", 0, 0, false },
        { "kernel form reads no id", R"(<isr id="x"/>)", KernelObjectForm::Kernel, true, "isr_func", 16, "", 0, 0,
            false },
        { "system SysTick handler",
            "<isr><system_use>1</system_use><service_routine>_ddr_m4_systick</service_routine>"
            "<interrupt_number>15</interrupt_number><extended_info>e</extended_info></isr>",
            KernelObjectForm::Kernel, true, "_ddr_m_systick", 15, "e", 0, 0, true },
        { "system SysTick handler of the M3",
            "<isr><devuse>1</devuse><service_routine>_ddr_m3_systick</service_routine></isr>", KernelObjectForm::Kernel,
            true, "_ddr_m_systick", 16, "", 0, 0, true },
        { "other system handler", "<isr><system_use>1</system_use><service_routine>x</service_routine></isr>",
            KernelObjectForm::Kernel, false, "isr_func", 16, "", 0, 0, false },
        { "system handler without routine", "<isr><system_use>1</system_use></isr>", KernelObjectForm::Kernel, false,
            "isr_func", 16, "", 0, 0, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The defaults of this new object are part of the expected values, for example isr_func
        // where no routine was read.
        CKOVAIsr isr;
        EXPECT_EQ(isr.Read(ParseXml(c.xml), c.form), c.result);
        EXPECT_EQ(isr.id, c.handler);
        EXPECT_EQ(isr.interruptNumber, c.number);
        EXPECT_EQ(isr.extendedInformation, c.information);
        EXPECT_EQ(isr.attribute, c.attribute);
        EXPECT_EQ(isr.userAttribute, c.userAttribute);
        EXPECT_EQ(isr.externalUse, c.externalUse);
    }
}

TEST(CKOVAIsr, SystemHandlerKeepsTheAttributes)
{
    CKOVAIsr isr;
    // Non-default values are needed here: with the usual 0, a Read that reset the attributes would
    // look the same as one that left them alone. The table above starts from 0 and cannot tell the
    // two apart.
    isr.attribute = 5;
    isr.userAttribute = 6;
    EXPECT_TRUE(isr.Read(ParseXml("<isr><system_use>1</system_use><service_routine>_ddr_m4_systick</service_routine>"
                                  "</isr>"),
        KernelObjectForm::Kernel));
    EXPECT_EQ(isr.attribute, 5);
    EXPECT_EQ(isr.userAttribute, 6);
}
