#include "description/CKOVAPavinSystick.h"

#include "description/ElementFactory.h"
#include "description/XmlNode.h"

#include <boost/property_tree/ptree.hpp>

namespace PAVIN {

void CKOVAPavinSystick::Clear()
{
    m_isr.Reset();
    m_driver.Clear();
    CKOVAPavinOther::Clear();
}

void CKOVAPavinSystick::Parse(const boost::property_tree::ptree& node, CKOVAPavinElement* parent)
{
    SetParent(parent);
    SetKey(AttributeText(node, "name"));
    for (const auto& [tag, child] : node) {
        if (tag == "Isr")
            m_isr.Read(child, Kernel::KernelObjectForm::Description);
        else if (tag == "Driver")
            CPU::ReadDriverNode(m_driver, child);
        else
            ParseChildElement(*this, tag, child);
    }
}

} // namespace PAVIN
