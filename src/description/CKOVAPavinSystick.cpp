#include "description/CKOVAPavinSystick.h"

#include "description/ElementFactory.h"
#include "description/XmlNode.h"

#include <boost/property_tree/ptree.hpp>

namespace PAVIN {

void CKOVAPavinSystick::Clear()
{
    m_isr.Reset();
    m_parts.Clear();
    CKOVAPavinOther::Clear();
}

void CKOVAPavinSystick::Parse(const boost::property_tree::ptree& node, CKOVAPavinElement* parent)
{
    SetParent(parent);
    SetKey(AttributeText(node, "name"));
    for (const auto& [tag, child] : node) {
        if (tag == Kernel::Balvony::CKOVAIsr::kTag)
            m_isr.Read(child, Kernel::KernelObjectForm::Description); // every Isr child into the one record
        else if (!m_parts.ReadChild(tag, child))
            ParseChildElement(*this, tag, child);
    }
}

} // namespace PAVIN
