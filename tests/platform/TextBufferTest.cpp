#include "platform/TextBuffer.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

enum class Cut { Bytes, Cp932 };

} // namespace

// A buffer of 8 bytes, pre-filled with 'Z' so that a write past the size or a missing zero shows.
TEST(TextBuffer, CopiesWhatFitsAndItsZeroAndNothingPastTheSize)
{
    const struct {
        const char* name;
        Cut cut;
        std::string text;
        std::size_t size;
        std::size_t copied;
        std::string buffer; // the 8 bytes after the copy
    } cases[] = {
        { "size 0 takes nothing", Cut::Bytes, "abc", 0, 0, "ZZZZZZZZ" },
        { "size 1 takes the zero only", Cut::Bytes, "abc", 1, 0, std::string("\0ZZZZZZZ", 8) },
        { "a text that fits", Cut::Bytes, "abc", 8, 3, std::string("abc\0ZZZZ", 8) },
        { "a text of size - 1 bytes", Cut::Bytes, "abcdefg", 8, 7, std::string("abcdefg\0", 8) },
        { "a longer text is cut", Cut::Bytes, "abcdefghij", 5, 4, std::string("abcd\0ZZZ", 8) },
        { "bytes split a double-byte character", Cut::Bytes, "ab\x83\x41", 4, 3, std::string("ab\x83\0ZZZZ", 8) },
        { "code page 932 keeps it whole", Cut::Cp932, "ab\x83\x41", 4, 2, std::string("ab\0ZZZZZ", 8) },
        { "a character that fits", Cut::Cp932, "ab\x83\x41", 5, 4, std::string("ab\x83\x41\0ZZZ", 8) },
        { "code page 932, size 0", Cut::Cp932, "ab", 0, 0, "ZZZZZZZZ" },
        { "code page 932, size 1", Cut::Cp932, "\x83\x41", 1, 0, std::string("\0ZZZZZZZ", 8) },
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        std::array<char, 8> buffer;
        buffer.fill('Z');
        const std::size_t copied = test.cut == Cut::Bytes ? CopyCut(test.text, buffer.data(), test.size)
                                                          : CopyCutCp932(test.text, buffer.data(), test.size);
        EXPECT_EQ(copied, test.copied);
        EXPECT_EQ(std::string(buffer.data(), buffer.size()), test.buffer);
    }
}

TEST(TextBuffer, ANullBufferTakesNothing)
{
    EXPECT_EQ(CopyCut("abc", nullptr, 8), 0u);
    EXPECT_EQ(CopyCutCp932("abc", nullptr, 8), 0u);
}
