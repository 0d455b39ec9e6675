// Access to nodes of a property tree read from XML: attributes (under the child "<xmlattr>"),
// first children by tag, and the typed attributes of control descriptions.
#pragma once

#include <boost/property_tree/ptree_fwd.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace PAVIN {

// The key of the child that holds an element's attributes.
constexpr std::string_view kAttributeKey = "<xmlattr>";

// The first child filed under the key, in document order; null when there is none.
const boost::property_tree::ptree* FirstChild(const boost::property_tree::ptree& node, std::string_view key);

// The number of children that are elements, that is every child but the attribute set.
std::size_t CountNonAttributeChildren(const boost::property_tree::ptree& node);

// The attribute's text as written, or the fallback when the element has no such attribute.
std::string AttributeText(
    const boost::property_tree::ptree& node, std::string_view name, std::string_view fallback = {});

// True only for the exact text "true"; the fallback when the attribute is absent.
bool AttributeFlag(const boost::property_tree::ptree& node, std::string_view name, bool fallback);

// A whole decimal number (see ParseWholeDecimal); the fallback when the attribute is absent or is
// not such a number.
std::int32_t AttributeNumber(const boost::property_tree::ptree& node, std::string_view name, std::int32_t fallback);

} // namespace PAVIN
