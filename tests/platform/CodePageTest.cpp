#include "platform/CodePage.h"

#include "support/FailingAllocator.h"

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

TEST(CodePage, AsciiIsTheSameInBothCodePages)
{
    std::string ascii;
    for (int c = 0; c < 0x80; ++c)
        ascii += static_cast<char>(c); // the backslash and the tilde too, and a zero
    EXPECT_EQ(ConvertUtf8ToCp932(ascii), ascii);
    EXPECT_EQ(ConvertCp932ToUtf8(ascii), ascii);
    EXPECT_EQ(ConvertUtf8ToCp932(""), "");
    EXPECT_EQ(ConvertCp932ToUtf8(ascii + "\x82\xa0"), ascii + "\xe3\x81\x82"); // converted whole when not all ASCII
    EXPECT_EQ(ConvertUtf8ToCp932(ascii + "\xe3\x81\x82"), ascii + "\x82\xa0");
}

// A descriptor left open would show as a leak under the address sanitizer.
TEST(CodePage, AFailedAllocationInAConversionThrowsAndClosesItsDescriptor)
{
    // Not ASCII, which needs no converter.
    std::string text;
    std::string expected;
    for (int i = 0; i < 300; ++i) {
        text += "\xe3\x81\x82";
        expected += "\x82\xa0";
    }
    for (std::size_t failing = 1;; ++failing) {
        std::optional<std::string> converted;
        bool failed = false;
        {
            FailingAllocation allocation(failing);
            try {
                converted = ConvertUtf8ToCp932(text);
            } catch (const std::bad_alloc&) {
            }
            failed = allocation.Failed();
        }
        if (!failed) {
            EXPECT_EQ(converted, expected) << "allocation " << failing;
            EXPECT_GT(failing, 1u) << "the conversion allocates through the test's allocator";
            break;
        }
        EXPECT_FALSE(converted.has_value());
    }
}

TEST(CodePage, PrintableSingleBytes)
{
    const struct {
        unsigned char byte;
        bool printable;
    } cases[] = {
        { 0x1F, false },
        { 0x20, true },
        { 'a', true },
        { 0x7E, true },
        { 0x7F, false },
        { 0x80, false },
        { 0x81, false }, // a lead byte
        { 0xA0, false },
        { 0xA1, true },
        { 0xDF, true }, // half-width katakana
        { 0xE0, false },
        { 0xFD, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.byte));
        EXPECT_EQ(IsCp932Printable(c.byte), c.printable);
    }
}

TEST(CodePage, FoldsAsciiAndFullWidthLettersOnly)
{
    const struct {
        const char* name;
        unsigned character;
        unsigned upper;
        unsigned lower;
    } cases[] = {
        { "a", 'a', 'A', 'a' },
        { "Z", 'Z', 'Z', 'z' },
        { "digit", '5', '5', '5' },
        { "before A", '@', '@', '@' },
        { "after z", '{', '{', '{' },
        { "half-width katakana", 0xB1, 0xB1, 0xB1 },
        { "full-width a", 0x8281, 0x8260, 0x8281 },
        { "full-width Z", 0x8279, 0x8279, 0x829A },
        { "full-width digit", 0x824F, 0x824F, 0x824F },
        { "hiragana", 0x82A0, 0x82A0, 0x82A0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Cp932ToUpper(c.character), c.upper);
        EXPECT_EQ(Cp932ToLower(c.character), c.lower);
    }
}
