#include "description/CKOVAPavinCategory.h"

#include "description/ElementFactory.h"
#include "description/XmlNode.h"

#include <boost/property_tree/ptree.hpp>

namespace PAVIN {

void CKOVAPavinCategory::Parse(const boost::property_tree::ptree& node, CKOVAPavinElement* parent)
{
    BeginParse(node, parent);
    for (const auto& [tag, child] : node) {
        if (!ReadOwnChild(tag, child))
            ParseChildElement(*this, tag, child);
    }
}

void CKOVAPavinCategory::BeginParse(const boost::property_tree::ptree& node, CKOVAPavinElement* parent)
{
    SetParent(parent);
    m_name = AttributeText(node, "name");
}

bool CKOVAPavinCategory::ReadOwnChild(const std::string&, const boost::property_tree::ptree&) { return false; }

} // namespace PAVIN
