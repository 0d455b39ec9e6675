// Text conversion between UTF-8 and the user interface's code page 932 (Shift_JIS).
#pragma once

#include "platform/Types.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The text converted, or nothing when it holds a sequence that the other code page cannot express.
TQ6_PLATFORM_API std::optional<std::string> ConvertUtf8ToCp932(const std::string& text);
TQ6_PLATFORM_API std::optional<std::string> ConvertCp932ToUtf8(const std::string& text);

// The same conversions keeping the text's bytes as they are when it cannot be converted.
TQ6_PLATFORM_API std::string Utf8ToCp932(const std::string& text);
TQ6_PLATFORM_API std::string Cp932ToUtf8(const std::string& text);

// True for the first byte of a double-byte character of code page 932.
TQ6_PLATFORM_API bool IsCp932LeadByte(unsigned char byte);

// True for a byte that is a printable character by itself: ASCII 0x20 to 0x7E and the half-width
// katakana 0xA1 to 0xDF. Lead bytes, control characters and the bytes that no character begins with
// are not.
TQ6_PLATFORM_API bool IsCp932Printable(unsigned char byte);

// Case folding of one character code, a single byte or lead byte << 8 | trail byte: the ASCII letters
// and the full-width Latin letters change case, every other code is returned as it is.
TQ6_PLATFORM_API unsigned Cp932ToUpper(unsigned character);
TQ6_PLATFORM_API unsigned Cp932ToLower(unsigned character);

// The length of the longest start of the text that has at most limit bytes and does not end
// inside a double-byte character.
TQ6_PLATFORM_API std::size_t Cp932CutLength(std::string_view text, std::size_t limit);

// True when the texts are equal with ASCII letters compared without regard to case; the bytes of
// double-byte characters are compared exactly, since their second byte may look like a letter.
TQ6_PLATFORM_API bool EqualsIgnoringCase(std::string_view left, std::string_view right);
