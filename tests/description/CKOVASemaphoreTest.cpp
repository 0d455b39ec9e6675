#include "description/CKOVASemaphore.h"

#include "KernelObjectFields.h"
#include "description/XmlText.h"

#include <gtest/gtest.h>

using namespace Kernel;
using Kernel::Balvony::CKOVASemaphore;

TEST(CKOVASemaphore, ResetRestoresEveryField)
{
    CKOVASemaphore semaphore;
    KernelObjectFields::ChangeEveryField(semaphore);
    semaphore.Reset();
    KernelObjectFields::ExpectBaseResetState(semaphore);
    EXPECT_EQ(semaphore.id, "ID_SEM");
    EXPECT_EQ(semaphore.initialCount, 0);
    EXPECT_EQ(semaphore.maximumCount, 255);
    EXPECT_EQ(semaphore.attribute, 0);
}

TEST(CKOVASemaphore, BothForms)
{
    struct Case {
        const char* xml;
        KernelObjectForm form;
        bool result;
        const char* id;
        std::int32_t initial;
        std::int32_t maximum;
        std::int32_t attribute;
    };
    const Case cases[] = {
        { "<Semaphore/>", KernelObjectForm::Description, true, "ID_SEM", 0, 255, 0 },
        { R"(<Semaphore CFG_SEMID="ID_TX"><CFG_ISEMCNT>1</CFG_ISEMCNT><CFG_MAXSEM>4</CFG_MAXSEM>
            <CFG_SEMATR>1</CFG_SEMATR></Semaphore>)",
            KernelObjectForm::Description, true, "ID_TX", 1, 4, 1 },
        { R"(<Semaphore CFG_SEMID=""><CFG_MAXSEM>many</CFG_MAXSEM></Semaphore>)", KernelObjectForm::Description, true,
            "", 0, 255, 0 },
        { R"(<semaphore id="ID_K"><counter><initial>2</initial><limit>8</limit></counter><attribute>1</attribute>
            </semaphore>)",
            KernelObjectForm::Kernel, true, "ID_K", 2, 8, 1 },
        { "<semaphore><counter><initial>x</initial></counter></semaphore>", KernelObjectForm::Kernel, true, "ID_SEM", 0,
            255, 0 },
        { "<semaphore><counter/></semaphore>", KernelObjectForm::Kernel, true, "ID_SEM", 0, 255, 0 },
        { "<semaphore><system_use>1</system_use><attribute>1</attribute></semaphore>", KernelObjectForm::Kernel, false,
            "ID_SEM", 0, 255, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xml);
        CKOVASemaphore semaphore;
        EXPECT_EQ(semaphore.Read(ParseXml(c.xml), c.form), c.result);
        EXPECT_EQ(semaphore.id, c.id);
        EXPECT_EQ(semaphore.initialCount, c.initial);
        EXPECT_EQ(semaphore.maximumCount, c.maximum);
        EXPECT_EQ(semaphore.attribute, c.attribute);
    }
}

TEST(CKOVASemaphore, AbsentCounterKeepsTheValues)
{
    CKOVASemaphore semaphore;
    semaphore.initialCount = 3;
    EXPECT_TRUE(semaphore.Read(ParseXml("<semaphore><attribute>1</attribute></semaphore>"), KernelObjectForm::Kernel));
    EXPECT_EQ(semaphore.initialCount, 3);
    EXPECT_EQ(semaphore.attribute, 1);

    CKOVASemaphore copy;
    copy.Assign(semaphore);
    EXPECT_EQ(copy.initialCount, 3);
}
