#include "stm32f7/model/ProjectValue.h"

#include "description/ValueText.h"
#include "description/XmlNode.h"

#include <boost/property_tree/ptree.hpp>

#include <cinttypes>
#include <cstdio>
#include <limits>

using boost::property_tree::ptree;

std::optional<std::string> ChildText(const ptree& element, std::string_view name)
{
    const ptree* child = PAVIN::FirstChild(element, name);
    if (!child)
        return std::nullopt;
    return child->data();
}

std::optional<std::string> AttributeValue(const ptree& element, std::string_view name)
{
    const ptree* attributes = PAVIN::FirstChild(element, PAVIN::kAttributeKey);
    const ptree* attribute = attributes ? PAVIN::FirstChild(*attributes, name) : nullptr;
    if (!attribute)
        return std::nullopt;
    return attribute->data();
}

std::int32_t IntegerOr(const std::optional<std::string>& text, std::int32_t fallback)
{
    return text ? PAVIN::ParseWholeDecimal(*text).value_or(fallback) : fallback;
}

std::uint32_t UnsignedOr(const std::optional<std::string>& text, std::uint32_t fallback)
{
    return text ? PAVIN::ParseWholeUnsigned(*text).value_or(fallback) : fallback;
}

std::uint64_t UInt64Or(const std::optional<std::string>& text, std::uint64_t fallback)
{
    return text ? PAVIN::ParseWholeUInt64(*text).value_or(fallback) : fallback;
}

bool BooleanOr(const std::optional<std::string>& text, bool fallback)
{
    return text ? PAVIN::ParseWholeBoolean(*text).value_or(fallback) : fallback;
}

std::string TextOr(const std::optional<std::string>& text, std::string_view fallback)
{
    return text ? *text : std::string(fallback);
}

std::uint32_t RegisterWord(std::string_view text)
{
    return PAVIN::ParseHexOrLeadingDigits(text).value_or(std::numeric_limits<std::uint32_t>::max());
}

std::string BooleanText(bool value) { return value ? "true" : "false"; }

std::string RegisterWordText(std::uint32_t value)
{
    char text[11];
    std::snprintf(text, sizeof text, "0x%08" PRIX32, value);
    return text;
}

void AddChildText(ptree& element, std::string_view name, const std::string& text)
{
    element.push_back({ std::string(name), ptree(text) });
}

void AddAttribute(ptree& element, std::string_view name, const std::string& text)
{
    ptree* attributes = nullptr;
    for (auto& [key, child] : element) {
        if (key == PAVIN::kAttributeKey) {
            attributes = &child;
            break;
        }
    }
    if (!attributes)
        attributes = &element.push_front({ std::string(PAVIN::kAttributeKey), ptree() })->second;
    attributes->push_back({ std::string(name), ptree(text) });
}

ptree& AddChildElement(ptree& element, std::string_view name)
{
    return element.push_back({ std::string(name), ptree() })->second;
}
