/*
 * Checks how texts from a kernel object's XML become integers, booleans and bit patterns. An
 * integer or boolean that cannot be read gives the caller's fallback, while a pattern has no
 * fallback and gives 0. Both pattern readers run over the same texts, so that each row shows where
 * they differ.
 */
#include "description/KernelObjectReading.h"

#include "description/XmlText.h"

#include <gtest/gtest.h>

using namespace Kernel;

TEST(KernelObjectReading, IntegerValue)
{
    struct Case {
        const char* text;
        std::int32_t expected;
    };
    // 99 is the fallback and no row's own value, so it proves a refusal. 2147483648 is one more
    // than a 32-bit signed integer holds.
    const Case cases[] = {
        { "7", 7 },
        { " 7 ", 7 },
        { "-3", -3 },
        { "", 99 },
        { "0x10", 99 },
        { "1.5", 99 },
        { "abc", 99 },
        { "12abc", 99 },
        { "2147483648", 99 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IntegerValue(c.text, 99), c.expected);
    }
}

TEST(KernelObjectReading, IntegerChildTakesTheFirstOfItsTag)
{
    auto node = ParseXml("<n><count>4</count><count>5</count><bad>x</bad></n>");
    EXPECT_EQ(IntegerChild(node, "count", 1), 4);
    // An unreadable child is treated like an absent one.
    EXPECT_EQ(IntegerChild(node, "bad", 1), 1);
    EXPECT_EQ(IntegerChild(node, "absent", 1), 1);
}

TEST(KernelObjectReading, BooleanValue)
{
    struct Case {
        const char* text;
        bool fallback;
        bool expected;
    };
    // Where the text is understood, the fallback is the opposite of the expected value, so it
    // cannot make the row pass by chance. "no" with fallback true stays true: the word is not
    // understood.
    const Case cases[] = {
        { "true", false, true },
        { "1", false, true },
        { "false", true, false },
        { "0", true, false },
        { "TRUE", false, false },
        { "yes", true, true },
        { "no", true, true },
        { "", false, false },
        { " 1", false, true },
        { "false ", true, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(BooleanValue(c.text, c.fallback), c.expected);
    }
}

TEST(KernelObjectReading, Patterns)
{
    struct Case {
        const char* text;
        std::uint32_t description;
        std::uint32_t kernel;
    };
    // KernelPattern takes a text made up of hexadecimal digits alone as hexadecimal: "17" gives 23
    // and "1F" gives 31. With other characters, even a leading space, it agrees with
    // DescriptionPattern, so "12z" and " 12" give 12 and not 18. Values beyond 32 bits give 0
    // instead of being clipped: "100000000" fits as decimal but not as hexadecimal.
    const Case cases[] = {
        { "0x10", 16, 16 },
        { "10", 10, 16 },
        { "17", 17, 23 },
        { "1F", 1, 31 },
        { "0x1F", 31, 31 },
        { "0x1G", 0, 0 },
        { "abc", 0, 0xABC },
        { "xyz", 0, 0 },
        { "", 0, 0 },
        { "-5", 0, 0 },
        { "0xFFFFFFFF", 0xFFFFFFFFu, 0xFFFFFFFFu },
        { "12z", 12, 12 },
        { " 12", 12, 12 },
        { "0x100000000", 0, 0 },
        { "100000000", 100000000, 0 },
        { "4294967296", 0, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DescriptionPattern(c.text), c.description);
        EXPECT_EQ(KernelPattern(c.text), c.kernel);
    }
}
