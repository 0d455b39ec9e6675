#include "stm32f7/model/ProjectValue.h"

#include "description/ValueText.h"
#include "description/XmlNode.h"

#include <boost/property_tree/ptree.hpp>

#include <cinttypes>
#include <cstdio>
#include <limits>

namespace {

using boost::property_tree::ptree;

// The digits of an unsigned decimal that fits the limit; nothing for any other text.
std::optional<std::uint64_t> WholeUnsigned(std::string_view text, std::uint64_t limit)
{
    text = PAVIN::TrimWhiteSpace(text);
    if (text.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        const auto digit = static_cast<std::uint64_t>(c - '0');
        if (value > (limit - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

} // namespace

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
    if (!text)
        return fallback;
    return PAVIN::ParseWholeDecimal(*text).value_or(fallback);
}

std::uint32_t UnsignedOr(const std::optional<std::string>& text, std::uint32_t fallback)
{
    if (!text)
        return fallback;
    auto value = WholeUnsigned(*text, std::numeric_limits<std::uint32_t>::max());
    return value ? static_cast<std::uint32_t>(*value) : fallback;
}

std::uint64_t UInt64Or(const std::optional<std::string>& text, std::uint64_t fallback)
{
    if (!text)
        return fallback;
    return WholeUnsigned(*text, std::numeric_limits<std::uint64_t>::max()).value_or(fallback);
}

bool BooleanOr(const std::optional<std::string>& text, bool fallback)
{
    if (!text)
        return fallback;
    const std::string_view word = PAVIN::TrimWhiteSpace(*text);
    if (word == "true" || word == "1")
        return true;
    if (word == "false" || word == "0")
        return false;
    return fallback;
}

std::string TextOr(const std::optional<std::string>& text, std::string_view fallback)
{
    return text ? *text : std::string(fallback);
}

std::uint32_t RegisterWord(std::string_view text)
{
    constexpr std::uint64_t kLimit = std::numeric_limits<std::uint32_t>::max();
    const bool hexadecimal = text.size() > 2 && text.substr(0, 2) == "0x" && PAVIN::IsHexNumber(text);
    const std::string_view digits = hexadecimal ? text.substr(2) : text;
    const std::uint64_t radix = hexadecimal ? 16 : 10;
    std::uint64_t value = 0;
    for (char c : digits) {
        std::uint64_t digit = 0;
        if (c >= '0' && c <= '9')
            digit = static_cast<std::uint64_t>(c - '0');
        else if (hexadecimal && c >= 'a' && c <= 'f')
            digit = static_cast<std::uint64_t>(c - 'a' + 10);
        else if (hexadecimal && c >= 'A' && c <= 'F')
            digit = static_cast<std::uint64_t>(c - 'A' + 10);
        else
            break; // a decimal word ends at its first non-digit
        value = value * radix + digit;
        if (value > kLimit)
            return static_cast<std::uint32_t>(kLimit);
    }
    return static_cast<std::uint32_t>(value);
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
