#include "description/CKOVAPavinSpinBox.h"

#include "description/XmlNode.h"

#include <boost/property_tree/ptree.hpp>

namespace PAVIN {

void CKOVAPavinSpinBox::Parse(const boost::property_tree::ptree& node, CKOVAPavinElement* parent)
{
    SetParent(parent);
    m_name = AttributeText(node, "name", "SpinBox1");
    m_enable = AttributeFlag(node, "enable", true);
    m_lower = AttributeNumber(node, "lower", 0);
    m_upper = AttributeNumber(node, "upper", 100);
    m_pos = AttributeNumber(node, "pos", 0);
    m_base = AttributeNumber(node, "base", 10);
    m_accel.clear();
    const SpinAccel defaults;
    for (const auto& [tag, child] : node) {
        if (tag == "Accel")
            m_accel.push_back(
                { AttributeNumber(child, "sec", defaults.sec), AttributeNumber(child, "inc", defaults.inc) });
    }
    if (m_accel.empty())
        m_accel.push_back(defaults);
}

} // namespace PAVIN
