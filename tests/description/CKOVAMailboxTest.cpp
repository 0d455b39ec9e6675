/*
 * Checks the defaults of a mailbox, the masking of its attribute in both XML forms, and its
 * copying. Description and kernel nodes name the attribute differently but end with the same
 * two-bit limit. The members extra1 and extra2 are set by hand, must survive a Read and must
 * travel with a copy.
 */
#include "description/CKOVAMailbox.h"

#include "KernelObjectFields.h"
#include "description/XmlText.h"

#include <gtest/gtest.h>

using namespace Kernel;
using Kernel::Balvony::CKOVAMailbox;

TEST(CKOVAMailbox, ResetRestoresEveryField)
{
    CKOVAMailbox mailbox;
    KernelObjectFields::ChangeEveryField(mailbox);
    mailbox.Reset();
    KernelObjectFields::ExpectBaseResetState(mailbox);
    EXPECT_EQ(mailbox.id, "ID_MBX");
    EXPECT_EQ(mailbox.attribute, 0);
    EXPECT_EQ(mailbox.extra1, 0);
    EXPECT_EQ(mailbox.extra2, 0);
}

TEST(CKOVAMailbox, BothFormsMaskTheAttribute)
{
    struct Case {
        const char* xml;
        KernelObjectForm form;
        bool result;
        const char* id;
        std::int32_t attribute;
    };
    // The low two bits remain: 7 (binary 111) becomes 3 and 6 (binary 110) becomes 2. A net_use of
    // 2 makes Read return false, with the default ID kept.
    const Case cases[] = {
        { "<Mailbox/>", KernelObjectForm::Description, true, "ID_MBX", 0 },
        { R"(<Mailbox CFG_MBXID="ID_M"><CFG_MBXATR>7</CFG_MBXATR></Mailbox>)", KernelObjectForm::Description, true,
            "ID_M", 3 },
        { R"(<mbx id="ID_K"><attribute>6</attribute></mbx>)", KernelObjectForm::Kernel, true, "ID_K", 2 },
        { "<mbx><net_use>2</net_use></mbx>", KernelObjectForm::Kernel, false, "ID_MBX", 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xml);
        CKOVAMailbox mailbox;
        EXPECT_EQ(mailbox.Read(ParseXml(c.xml), c.form), c.result);
        EXPECT_EQ(mailbox.id, c.id);
        EXPECT_EQ(mailbox.attribute, c.attribute);
    }
}

TEST(CKOVAMailbox, CopiesCarryTheFieldsWithoutReader)
{
    CKOVAMailbox mailbox;
    mailbox.extra1 = 11;
    mailbox.extra2 = -12;
    // Reading into a filled mailbox updates the attribute without first resetting the other
    // members.
    mailbox.Read(ParseXml("<Mailbox><CFG_MBXATR>1</CFG_MBXATR></Mailbox>"), KernelObjectForm::Description);
    EXPECT_EQ(mailbox.extra1, 11); // no form reads them
    CKOVAMailbox copy(mailbox);
    CKOVAMailbox assigned;
    assigned.Assign(mailbox);
    EXPECT_EQ(copy.extra1, 11);
    EXPECT_EQ(assigned.extra2, -12);
    EXPECT_EQ(assigned.attribute, 1);
}
