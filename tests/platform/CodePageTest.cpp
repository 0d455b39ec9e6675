#include "platform/CodePage.h"

#include <gtest/gtest.h>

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
