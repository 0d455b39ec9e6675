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
