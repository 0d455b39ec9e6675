#include "pages/NumberText.h"

#include <sstream>

std::string IntToString(std::int32_t value) { return std::to_string(value); }

std::uint64_t StringToUInt64(const std::string& text)
{
    std::istringstream stream(text);
    std::uint64_t value = 0;
    // A sign is not a digit here, though stream extraction would take one.
    stream >> std::ws;
    if (stream.peek() == '-' || stream.peek() == '+')
        return 0;
    return stream >> value ? value : 0;
}

std::string UInt64ToString(std::uint64_t value) { return std::to_string(value); }

std::string Int64ToString(std::int64_t value) { return std::to_string(value); }
