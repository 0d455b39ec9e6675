// Frequencies are 64-bit counts of Hz; the settings and the description's bounds that take part in
// their arithmetic are 32-bit signed values.
#pragma once

#include <cstdint>

// The value as a frequency's arithmetic takes it, widened with its sign as the usual arithmetic
// conversions widen it: a negative value becomes one beyond every frequency.
constexpr std::uint64_t SignWidened(std::int32_t value)
{
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(value));
}
