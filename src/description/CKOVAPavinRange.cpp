#include "description/CKOVAPavinRange.h"

#include "description/XmlNode.h"

namespace PAVIN {

void CKOVAPavinRange::Parse(const boost::property_tree::ptree& node, CKOVAPavinElement* parent)
{
    SetParent(parent);
    m_name = AttributeText(node, "name");
    m_lower = AttributeNumber(node, "lower", 0);
    m_upper = AttributeNumber(node, "upper", 0);
}

} // namespace PAVIN
