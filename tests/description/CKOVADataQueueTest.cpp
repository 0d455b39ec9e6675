/*
 * Checks the defaults of a data queue and how it is read from XML. Description nodes use CFG_ tags
 * and kernel nodes use short lower-case tags, yet both fill the same fields. The
 * KernelObjectFields helpers dirty and check the part shared with other kernel objects.
 */
#include "description/CKOVADataQueue.h"

#include "KernelObjectFields.h"
#include "description/XmlText.h"

#include <gtest/gtest.h>

using namespace Kernel;
using Kernel::Balvony::CKOVADataQueue;

TEST(CKOVADataQueue, ResetRestoresEveryField)
{
    CKOVADataQueue queue;
    KernelObjectFields::ChangeEveryField(queue);
    queue.Reset();
    KernelObjectFields::ExpectBaseResetState(queue);
    EXPECT_EQ(queue.id, "ID_DTQ");
    EXPECT_EQ(queue.attribute, 0);
    EXPECT_EQ(queue.capacity, 10);
}

TEST(CKOVADataQueue, BothForms)
{
    struct Case {
        const char* xml;
        KernelObjectForm form;
        bool result;
        const char* id;
        std::int32_t attribute;
        std::int32_t capacity;
    };
    // A count of 3.5 is no whole number, so the capacity stays 10. In the last row devuse is 1, so
    // Read returns false and the size of 4 is not taken over.
    const Case cases[] = {
        { "<DataQueue/>", KernelObjectForm::Description, true, "ID_DTQ", 0, 10 },
        { R"(<DataQueue CFG_DTQID="ID_Q"><CFG_DTQCNT>32</CFG_DTQCNT><CFG_DTQATR>1</CFG_DTQATR></DataQueue>)",
            KernelObjectForm::Description, true, "ID_Q", 1, 32 },
        { "<DataQueue><CFG_DTQCNT>3.5</CFG_DTQCNT></DataQueue>", KernelObjectForm::Description, true, "ID_DTQ", 0, 10 },
        { R"(<dtq id="ID_K"><size>4</size><attribute>1</attribute></dtq>)", KernelObjectForm::Kernel, true, "ID_K", 1,
            4 },
        { "<dtq><devuse>1</devuse><size>4</size></dtq>", KernelObjectForm::Kernel, false, "ID_DTQ", 0, 10 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xml);
        // A fresh queue for each row makes untouched fields show their defaults.
        CKOVADataQueue queue;
        EXPECT_EQ(queue.Read(ParseXml(c.xml), c.form), c.result);
        EXPECT_EQ(queue.id, c.id);
        EXPECT_EQ(queue.attribute, c.attribute);
        EXPECT_EQ(queue.capacity, c.capacity);
    }
}
