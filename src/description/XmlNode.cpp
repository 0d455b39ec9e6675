#include "description/XmlNode.h"

#include "description/ValueText.h"

#include <boost/property_tree/ptree.hpp>

namespace PAVIN {

using boost::property_tree::ptree;

const ptree* FirstChild(const ptree& node, std::string_view key)
{
    for (const auto& [tag, child] : node) {
        if (tag == key)
            return &child;
    }
    return nullptr;
}

std::size_t CountNonAttributeChildren(const ptree& node)
{
    std::size_t count = 0;
    for (const auto& child : node) {
        if (child.first != kAttributeKey)
            ++count;
    }
    return count;
}

std::string AttributeText(const ptree& node, std::string_view name, std::string_view fallback)
{
    const ptree* attributes = FirstChild(node, kAttributeKey);
    const ptree* attribute = attributes ? FirstChild(*attributes, name) : nullptr;
    return attribute ? attribute->data() : std::string(fallback);
}

bool AttributeFlag(const ptree& node, std::string_view name, bool fallback)
{
    return AttributeText(node, name, fallback ? "true" : "false") == "true";
}

std::int32_t AttributeNumber(const ptree& node, std::string_view name, std::int32_t fallback)
{
    return ParseWholeDecimal(AttributeText(node, name)).value_or(fallback);
}

} // namespace PAVIN
