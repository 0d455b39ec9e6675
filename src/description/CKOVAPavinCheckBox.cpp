#include "description/CKOVAPavinCheckBox.h"

#include "description/XmlNode.h"

namespace PAVIN {

void CKOVAPavinCheckBox::Parse(const boost::property_tree::ptree& node, CKOVAPavinElement* parent)
{
    SetParent(parent);
    m_name = AttributeText(node, "name", "CheckBox1");
    m_enable = AttributeFlag(node, "enable", true);
    m_text = AttributeText(node, "text");
    m_checked = AttributeFlag(node, "checked", false);
    SetValueText(AttributeText(node, "data", "0"));
}

} // namespace PAVIN
