#include "description/CKOVAPavinUart.h"

#include "description/ElementFactory.h"

#include <boost/property_tree/ptree.hpp>

namespace PAVIN {

void CKOVAPavinUart::Clear()
{
    m_isrs.clear();
    m_semaphores.clear();
    CKOVAPavinCategory::Clear();
}

void CKOVAPavinUart::Parse(const boost::property_tree::ptree& node, CKOVAPavinElement* parent)
{
    BeginParse(node, parent);
    for (const auto& [tag, child] : node) {
        if (tag == "Isr")
            Kernel::AppendKernelObject(m_isrs, child);
        else if (tag == "Semaphore")
            Kernel::AppendKernelObject(m_semaphores, child);
        else
            ParseChildElement(*this, tag, child);
    }
}

} // namespace PAVIN
