// The value rules by which kernel-object records read their XML nodes: whole decimal integers,
// "true"/"1"/"false"/"0" booleans and the two rules for initial bit patterns.
#pragma once

#include <boost/property_tree/ptree_fwd.hpp>

#include <cstdint>
#include <string_view>

namespace Kernel {

// A whole decimal number (blanks around and a sign allowed); the fallback for any other text.
std::int32_t IntegerValue(std::string_view text, std::int32_t fallback);

// The integer of the node's first child of that tag; the fallback when it is absent or unreadable.
std::int32_t IntegerChild(const boost::property_tree::ptree& node, std::string_view tag, std::int32_t fallback);

// "true" or "1" give true, "false" or "0" false (white space around them allowed), any other text
// the fallback.
bool BooleanValue(std::string_view text, bool fallback);

// The description files' pattern: hexadecimal after "0x" when the rest is hexadecimal, else the
// leading decimal digits; 0 without either and past 32 bits.
std::uint32_t DescriptionPattern(std::string_view text);

// The kernel form's pattern: hexadecimal whenever the text is hexadecimal (with or without "0x"),
// so "10" gives 16; else the leading decimal digits.
std::uint32_t KernelPattern(std::string_view text);

} // namespace Kernel
