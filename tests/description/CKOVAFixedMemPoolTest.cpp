/*
 * Checks the defaults of a fixed memory pool, how it is read from both XML forms, and its copying.
 * The description form can set the direct flag and a size expression, while the kernel rows take
 * count and size from a nested block element. Values that cannot be parsed leave the default in
 * place. Two further members are set by hand in the copy test.
 */
#include "description/CKOVAFixedMemPool.h"

#include "KernelObjectFields.h"
#include "description/XmlText.h"

#include <gtest/gtest.h>

using namespace Kernel;
using Kernel::Balvony::CKOVAFixedMemPool;

TEST(CKOVAFixedMemPool, ResetRestoresEveryField)
{
    CKOVAFixedMemPool pool;
    KernelObjectFields::ChangeEveryField(pool);
    pool.Reset();
    KernelObjectFields::ExpectBaseResetState(pool);
    EXPECT_EQ(pool.id, "ID_MPF");
    EXPECT_EQ(pool.attribute, 0);
    EXPECT_EQ(pool.blockCount, 1);
    EXPECT_EQ(pool.blockSize, 64);
    EXPECT_EQ(pool.extraValue, 0);
    EXPECT_TRUE(pool.direct);
    EXPECT_TRUE(pool.extraText.IsEmpty());
    EXPECT_TRUE(pool.sizeExpression.IsEmpty());
}

TEST(CKOVAFixedMemPool, BothForms)
{
    struct Case {
        const char* xml;
        KernelObjectForm form;
        bool result;
        const char* id;
        std::int32_t attribute;
        std::int32_t count;
        std::int32_t size;
        bool direct;
        const char* expression;
    };
    // The attribute keeps its lowest bit, so 3 becomes 1 and 2 becomes 0. For the direct flag,
    // false and 0 switch it off, but an unknown word such as no leaves the default true. The
    // expression HASH_SIZE * 4 is kept as text beside the block size of 128 and is not evaluated.
    // A count of x leaves 1. In the last row system_use is 1, so Read returns false and the count
    // of 8 is ignored.
    const Case cases[] = {
        { "<MemPool/>", KernelObjectForm::Description, true, "ID_MPF", 0, 1, 64, true, "" },
        { R"(<MemPool CFG_MPFID="ID_HASH"><CFG_BLKCNT>4</CFG_BLKCNT><CFG_BLKSZ>128</CFG_BLKSZ>
            <CFG_MPFATR>3</CFG_MPFATR><CFG_MPFDIRECT>false</CFG_MPFDIRECT><CFG_MPFEXP>HASH_SIZE * 4</CFG_MPFEXP>
            </MemPool>)",
            KernelObjectForm::Description, true, "ID_HASH", 1, 4, 128, false, "HASH_SIZE * 4" },
        { "<MemPool><CFG_MPFDIRECT>0</CFG_MPFDIRECT></MemPool>", KernelObjectForm::Description, true, "ID_MPF", 0, 1,
            64, false, "" },
        { "<MemPool><CFG_MPFDIRECT>no</CFG_MPFDIRECT></MemPool>", KernelObjectForm::Description, true, "ID_MPF", 0, 1,
            64, true, "" },
        { R"(<mpf id="ID_K"><block><count>8</count><size>32</size></block><attribute>2</attribute></mpf>)",
            KernelObjectForm::Kernel, true, "ID_K", 0, 8, 32, true, "" },
        { "<mpf><block><count>x</count></block></mpf>", KernelObjectForm::Kernel, true, "ID_MPF", 0, 1, 64, true, "" },
        { "<mpf><system_use>1</system_use><block><count>8</count></block></mpf>", KernelObjectForm::Kernel, false,
            "ID_MPF", 0, 1, 64, true, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xml);
        CKOVAFixedMemPool pool;
        EXPECT_EQ(pool.Read(ParseXml(c.xml), c.form), c.result);
        EXPECT_EQ(pool.id, c.id);
        EXPECT_EQ(pool.attribute, c.attribute);
        EXPECT_EQ(pool.blockCount, c.count);
        EXPECT_EQ(pool.blockSize, c.size);
        EXPECT_EQ(pool.direct, c.direct);
        EXPECT_EQ(pool.sizeExpression, c.expression);
    }
}

// Covers members that the reading cases do not compare, so that a copy path which skipped them
// would be noticed.
TEST(CKOVAFixedMemPool, CopiesCarryTheFieldsWithoutReader)
{
    CKOVAFixedMemPool pool;
    pool.extraValue = 42;
    pool.extraText = "a further text longer than sixteen bytes";
    CKOVAFixedMemPool copy(pool);
    CKOVAFixedMemPool assigned;
    assigned.Assign(pool);
    // The original changes after copying, so both copies must own their text instead of following
    // the source.
    pool.extraText = "changed";
    for (const CKOVAFixedMemPool* record : { &copy, &assigned }) {
        EXPECT_EQ(record->extraValue, 42);
        EXPECT_EQ(record->extraText, "a further text longer than sixteen bytes");
    }
}
