/*
 * Checks the defaults of an event flag and how its ID, attribute and initial pattern are read from
 * XML. The two node forms differ in more than tag names: the same pattern digits give different
 * values, because the description form reads decimal unless 0x is present and the kernel form
 * reads hexadecimal. Each row starts from a new flag, so fields that were not read show their
 * defaults.
 */
#include "description/CKOVAEventFlag.h"

#include "KernelObjectFields.h"
#include "description/XmlText.h"

#include <gtest/gtest.h>

using namespace Kernel;
using Kernel::Balvony::CKOVAEventFlag;

TEST(CKOVAEventFlag, ResetRestoresEveryField)
{
    CKOVAEventFlag flag;
    KernelObjectFields::ChangeEveryField(flag);
    flag.Reset();
    KernelObjectFields::ExpectBaseResetState(flag);
    EXPECT_EQ(flag.id, "ID_FLG");
    EXPECT_EQ(flag.attribute, 0);
    EXPECT_EQ(flag.initialPattern, 0u);
}

TEST(CKOVAEventFlag, BothForms)
{
    struct Case {
        const char* xml;
        KernelObjectForm form;
        bool result;
        const char* id;
        std::int32_t attribute;
        std::uint32_t pattern;
    };
    // Pattern 10 gives 10 in a description node but 16 in a kernel node, and 1F gives 31 there.
    // The malformed 0x1G leaves 0 instead of a partly read 1. Attributes keep their low three
    // bits: 15 becomes 7 and 9 (binary 1001) becomes 1. With net_use set, Read returns false and
    // the pattern 1F is not stored.
    const Case cases[] = {
        { "<EventFlag/>", KernelObjectForm::Description, true, "ID_FLG", 0, 0 },
        { R"(<EventFlag CFG_FLGID="ID_E"><CFG_IFLGPTN>0x10</CFG_IFLGPTN><CFG_FLGATR>15</CFG_FLGATR></EventFlag>)",
            KernelObjectForm::Description, true, "ID_E", 7, 16 },
        { "<EventFlag><CFG_IFLGPTN>10</CFG_IFLGPTN><CFG_FLGATR>2</CFG_FLGATR></EventFlag>",
            KernelObjectForm::Description, true, "ID_FLG", 2, 10 },
        { "<EventFlag><CFG_IFLGPTN>0x1G</CFG_IFLGPTN></EventFlag>", KernelObjectForm::Description, true, "ID_FLG", 0,
            0 },
        { "<EventFlag><CFG_IFLGPTN>17</CFG_IFLGPTN></EventFlag>", KernelObjectForm::Description, true, "ID_FLG", 0,
            17 },
        { R"(<flag id="ID_K"><pattern>10</pattern><attribute>9</attribute></flag>)", KernelObjectForm::Kernel, true,
            "ID_K", 1, 16 },
        { "<flag><pattern>1F</pattern></flag>", KernelObjectForm::Kernel, true, "ID_FLG", 0, 31 },
        { "<flag><net_use>1</net_use><pattern>1F</pattern></flag>", KernelObjectForm::Kernel, false, "ID_FLG", 0, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xml);
        CKOVAEventFlag flag;
        EXPECT_EQ(flag.Read(ParseXml(c.xml), c.form), c.result);
        EXPECT_EQ(flag.id, c.id);
        EXPECT_EQ(flag.attribute, c.attribute);
        EXPECT_EQ(flag.initialPattern, c.pattern);
    }
}
