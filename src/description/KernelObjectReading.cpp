#include "description/KernelObjectReading.h"

#include "description/ValueText.h"
#include "description/XmlNode.h"

#include <boost/property_tree/ptree.hpp>

#include <string>

namespace Kernel {

namespace {

    bool StartsWithDigit(std::string_view text) { return !text.empty() && text.front() >= '0' && text.front() <= '9'; }

    std::uint32_t LeadingDigits(std::string_view text)
    {
        return StartsWithDigit(text) ? PAVIN::ParseValueUInt(text) : 0;
    }

} // namespace

std::int32_t IntegerValue(std::string_view text, std::int32_t fallback)
{
    return PAVIN::ParseWholeDecimal(text).value_or(fallback);
}

std::int32_t IntegerChild(const boost::property_tree::ptree& node, std::string_view tag, std::int32_t fallback)
{
    const boost::property_tree::ptree* child = PAVIN::FirstChild(node, tag);
    return child ? IntegerValue(child->data(), fallback) : fallback;
}

bool BooleanValue(std::string_view text, bool fallback)
{
    if (text == "true" || text == "1")
        return true;
    if (text == "false" || text == "0")
        return false;
    return fallback;
}

std::uint32_t DescriptionPattern(std::string_view text)
{
    if (text.substr(0, 2) == "0x" && PAVIN::IsHexNumber(text))
        return PAVIN::ParseValueUInt(text);
    return LeadingDigits(text);
}

std::uint32_t KernelPattern(std::string_view text)
{
    if (!PAVIN::IsHexNumber(text))
        return LeadingDigits(text);
    if (text.substr(0, 2) == "0x")
        return PAVIN::ParseValueUInt(text);
    return PAVIN::ParseValueUInt("0x" + std::string(text));
}

} // namespace Kernel
