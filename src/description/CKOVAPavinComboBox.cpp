#include "description/CKOVAPavinComboBox.h"

#include "description/ValueText.h"
#include "description/XmlNode.h"
#include "platform/CodePage.h"

#include <boost/property_tree/ptree.hpp>

#include <algorithm>

namespace PAVIN {

std::size_t CKOVAPavinComboBox::FindItemByData(std::uint32_t value) const
{
    auto found = std::find_if(
        m_items.begin(), m_items.end(), [value](const ComboItem& item) { return ItemDataValue(item) == value; });
    return static_cast<std::size_t>(found - m_items.begin());
}

void CKOVAPavinComboBox::Parse(const boost::property_tree::ptree& node, CKOVAPavinElement* parent)
{
    SetParent(parent);
    m_name = AttributeText(node, "name", "ComboBox1");
    m_enable = AttributeFlag(node, "enable", true);
    m_selectedIndex = AttributeNumber(node, "selectedindex", 0);
    m_items.clear();
    for (const auto& [tag, child] : node) {
        if (tag == "Item")
            m_items.push_back({ Utf8ToCp932(AttributeText(child, "text")), AttributeText(child, "data", "0") });
    }
    if (m_items.empty())
        m_items.push_back({ std::string(), "0" });
}

} // namespace PAVIN
