// The value forms of the CPU part of the project file: how integers, booleans, texts and register
// words are written, and how they are read back with the read default of each item.
#pragma once

#include <boost/property_tree/ptree_fwd.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The text of the element's first child element of that name; nothing when there is none.
std::optional<std::string> ChildText(const boost::property_tree::ptree& element, std::string_view name);
// The text of the element's attribute of that name; nothing when there is none.
std::optional<std::string> AttributeValue(const boost::property_tree::ptree& element, std::string_view name);

// A whole signed 32-bit decimal (white space around it and a sign allowed); the fallback when
// absent or not such a number.
std::int32_t IntegerOr(const std::optional<std::string>& text, std::int32_t fallback);
// A whole unsigned 32-bit decimal (a plus sign allowed, a minus sign not), likewise.
std::uint32_t UnsignedOr(const std::optional<std::string>& text, std::uint32_t fallback);
// A whole unsigned 64-bit decimal, likewise.
std::uint64_t UInt64Or(const std::optional<std::string>& text, std::uint64_t fallback);
// "true" or 1 for true, "false" or 0 for false (white space around it allowed); the fallback for
// any other text and when absent.
bool BooleanOr(const std::optional<std::string>& text, bool fallback);
// The text as read, an empty one included; the fallback only when absent.
std::string TextOr(const std::optional<std::string>& text, std::string_view fallback);
// Hexadecimal after "0x" when the rest is hexadecimal digits only, else the leading decimal
// digits after any white space (0 when there are none); a number past 32 bits gives 0xFFFFFFFF.
std::uint32_t RegisterWord(std::string_view text);

std::string BooleanText(bool value); // "true" or "false"
std::string RegisterWordText(std::uint32_t value); // "0x" and eight upper-case hexadecimal digits

// Appends a child element holding the text.
void AddChildText(boost::property_tree::ptree& element, std::string_view name, const std::string& text);
// Appends an attribute, behind the element's other attributes.
void AddAttribute(boost::property_tree::ptree& element, std::string_view name, const std::string& text);
// Appends an empty child element and answers it.
boost::property_tree::ptree& AddChildElement(boost::property_tree::ptree& element, std::string_view name);

// An integer setting of a record, stored as a child element of the setting's name.
template <typename Record> struct StoredInteger {
    const char* name;
    std::int32_t Record::*field;
    std::int32_t readDefault;
};

// Reads each setting of the table from the element, with its read default.
template <typename Record, std::size_t Count>
void LoadIntegers(
    const boost::property_tree::ptree& element, const StoredInteger<Record> (&settings)[Count], Record& record)
{
    for (const StoredInteger<Record>& setting : settings)
        record.*setting.field = IntegerOr(ChildText(element, setting.name), setting.readDefault);
}

// Appends one child element per setting of the table, in its order.
template <typename Record, std::size_t Count>
void SaveIntegers(
    boost::property_tree::ptree& element, const StoredInteger<Record> (&settings)[Count], const Record& record)
{
    for (const StoredInteger<Record>& setting : settings)
        AddChildText(element, setting.name, std::to_string(record.*setting.field));
}
