#include "stm32f7/description/ConfigurationsReading.h"

#include "description/ElementFactory.h"
#include "description/XmlNode.h"

#include <boost/property_tree/ptree.hpp>

#include <string_view>

namespace PAVIN {

bool ReadConfigurations(
    CKOVAPavinElement& root, const boost::property_tree::ptree& node, CategoryClassChooser chooseCategory)
{
    const boost::property_tree::ptree* configurations = FirstChild(node, "Configurations");
    if (!configurations)
        return false;
    for (const auto& [tag, child] : *configurations) {
        std::unique_ptr<CKOVAPavinElement> element;
        if (tag == "Category")
            element = chooseCategory(AttributeText(child, "name"));
        if (!element) {
            ParseChildElement(root, tag, child);
            continue;
        }
        ParseAndFile(root, std::move(element), child);
    }
    return true;
}

bool ParseAndFile(
    CKOVAPavinElement& parent, std::unique_ptr<CKOVAPavinElement> element, const boost::property_tree::ptree& node)
{
    element->Parse(node, &parent);
    std::string key = element->GetKey();
    return parent.AddChild(key, std::move(element));
}

bool StartsWith(const std::string& text, const char* prefix)
{
    return std::string_view(text).substr(0, std::string_view(prefix).size()) == prefix;
}

} // namespace PAVIN
