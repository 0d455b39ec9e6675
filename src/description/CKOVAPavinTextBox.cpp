#include "description/CKOVAPavinTextBox.h"

#include "description/XmlNode.h"

namespace PAVIN {

void CKOVAPavinTextBox::Parse(const boost::property_tree::ptree& node, CKOVAPavinElement* parent)
{
    SetParent(parent);
    m_name = AttributeText(node, "name", "TextBox1");
    m_enable = AttributeFlag(node, "enable", true);
    m_text = AttributeText(node, "text");
}

} // namespace PAVIN
