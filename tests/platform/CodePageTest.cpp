#include "platform/CodePage.h"

#include "FailingAllocator.h"

#include <gtest/gtest.h>

#include <new>

TEST(CodePage, ConvertsJapaneseBothWays)
{
    const std::string utf8 = "\xE3\x82\xB3\xE3\x82\xA2"; // "コア"
    const std::string cp932 = "\x83\x52\x83\x41";
    EXPECT_EQ(Utf8ToCp932(utf8), cp932);
    EXPECT_EQ(Cp932ToUtf8(cp932), utf8);
    EXPECT_EQ(Utf8ToCp932("ASCII"), "ASCII");
}

TEST(CodePage, KeepsBytesThatCannotBeConverted)
{
    const std::string broken = "a\xFF\xFE"
                               "b";
    EXPECT_FALSE(ConvertUtf8ToCp932(broken).has_value());
    EXPECT_EQ(Utf8ToCp932(broken), broken);
    const std::string emoji = "\xF0\x9F\x98\x80"; // no Shift_JIS form
    EXPECT_EQ(Utf8ToCp932(emoji), emoji);
}

TEST(CodePage, CutsOnlyBetweenCharacters)
{
    const struct {
        const char* name;
        std::string text;
        std::size_t limit;
        std::size_t length;
    } cases[] = {
        { "short text whole", "abc", 10, 3 },
        { "single bytes cut at the limit", "abcdef", 4, 4 },
        { "double-byte character kept whole",
            "a\x83\x52"
            "b",
            3, 3 },
        { "double-byte character not split", "ab\x83\x52", 3, 2 },
        { "half-width katakana is one byte", "\xB1\xB2\xB3", 2, 2 },
        { "trail byte that looks like a letter", "\x83\x41\x83\x41", 3, 2 },
        { "lone lead byte at the end", "a\x83", 5, 2 },
        { "nothing fits", "\x83\x52", 1, 0 },
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(Cp932CutLength(test.text, test.limit), test.length);
    }
}

TEST(CodePage, ComparesLettersWithoutCaseAndDoubleByteCharactersExactly)
{
    const struct {
        std::string left;
        std::string right;
        bool equal;
    } cases[] = {
        { "ether", "ETHER", true },
        { "Cryp", "cRYP", true },
        { "ether", "ethers", false },
        { "HASH_MPF", "hash_mpf", true },
        { "\x83\x41", "\x83\x61", false }, // the trail bytes are 'A' and 'a'
        { "\x83\x41x", "\x83\x41X", true },
        { "", "", true },
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.left + " / " + test.right);
        EXPECT_EQ(EqualsIgnoringCase(test.left, test.right), test.equal);
    }
}

// A descriptor left open would show as a leak under the address sanitizer.
TEST(CodePage, AFailedAllocationInAConversionThrowsAndClosesItsDescriptor)
{
    const std::string text(1000, 'a');
    for (int allowed = 0;; ++allowed) {
        FailAllocationAfter(allowed);
        std::optional<std::string> converted;
        try {
            converted = ConvertUtf8ToCp932(text);
        } catch (const std::bad_alloc&) {
        }
        if (!StopFailingAllocations()) {
            EXPECT_EQ(converted, text) << "after " << allowed;
            break;
        }
        EXPECT_FALSE(converted.has_value());
    }
}
