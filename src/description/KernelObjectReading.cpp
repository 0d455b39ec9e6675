#include "description/KernelObjectReading.h"

#include "description/ValueText.h"
#include "description/XmlNode.h"

#include <boost/property_tree/ptree.hpp>

#include <string>

namespace Kernel {

std::int32_t IntegerValue(std::string_view text, std::int32_t fallback)
{
    return PAVIN::ParseWholeDecimal(text).value_or(fallback);
}

std::int32_t IntegerChild(const boost::property_tree::ptree& node, std::string_view tag, std::int32_t fallback)
{
    const boost::property_tree::ptree* child = PAVIN::FirstChild(node, tag);
    return child ? IntegerValue(child->data(), fallback) : fallback;
}

bool BooleanValue(std::string_view text, bool fallback) { return PAVIN::ParseWholeBoolean(text).value_or(fallback); }

std::uint32_t DescriptionPattern(std::string_view text) { return PAVIN::ParseHexOrLeadingDigits(text).value_or(0); }

std::uint32_t KernelPattern(std::string_view text)
{
    if (PAVIN::IsHexNumber(text) && text.substr(0, 2) != "0x")
        return DescriptionPattern("0x" + std::string(text)); // hexadecimal without its prefix
    return DescriptionPattern(text);
}

} // namespace Kernel
