// The decimal texts that the pages show and read back.
#pragma once

#include <cstdint>
#include <string>

// The decimal text of the value, with a minus sign when it is negative.
std::string IntToString(std::int32_t value);
// The text read as an unsigned 64-bit decimal number: leading blanks skipped, reading stops at the
// first character that is not a digit; 0 when no number can be read.
std::uint64_t StringToUInt64(const std::string& text);
std::string UInt64ToString(std::uint64_t value);
std::string Int64ToString(std::int64_t value);
