#include "description/CKOVAPavinParameter.h"

#include "description/ElementFactory.h"
#include "description/XmlNode.h"

#include <boost/property_tree/ptree.hpp>

namespace PAVIN {

void CKOVAPavinParameter::Parse(const boost::property_tree::ptree& node, CKOVAPavinElement* parent)
{
    BeginParse(node, parent);
    if (CountNonAttributeChildren(node) == 0) {
        SetValueText(node.data());
        return;
    }
    for (const auto& [tag, child] : node)
        ParseChildElement(*this, tag, child);
}

void CKOVAPavinParameter::BeginParse(const boost::property_tree::ptree& node, CKOVAPavinElement* parent)
{
    SetParent(parent);
    m_symbol = AttributeText(node, "symbol");
    m_alias = AttributeText(node, "alias");
}

} // namespace PAVIN
