#include "pages/NumberText.h"

#include <charconv>

std::string IntToString(std::int32_t value) { return std::to_string(value); }

std::uint64_t StringToUInt64(const std::string& text)
{
    // What a stream reads after its white space, except that a sign is no digit here; without a stream,
    // which would cost more than the rest of the clock page's work at a keystroke.
    const char* at = text.data();
    const char* end = at + text.size();
    while (at != end && (*at == ' ' || (*at >= '\t' && *at <= '\r')))
        ++at;
    std::uint64_t value = 0;
    return std::from_chars(at, end, value).ec == std::errc() ? value : 0;
}

std::string UInt64ToString(std::uint64_t value) { return std::to_string(value); }

std::string Int64ToString(std::int64_t value) { return std::to_string(value); }
