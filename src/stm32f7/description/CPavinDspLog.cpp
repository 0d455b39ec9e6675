#include "stm32f7/description/CPavinDspLog.h"

#include "description/ElementFactory.h"

#include <boost/property_tree/ptree.hpp>

namespace PAVIN {

void CPavinDspLog::Clear()
{
    m_nonKnlIsrs.clear();
    m_driver.Clear();
    CKOVAPavinCategory::Clear();
}

void CPavinDspLog::Parse(const boost::property_tree::ptree& node, CKOVAPavinElement* parent)
{
    BeginParse(node, parent);
    for (const auto& [tag, child] : node) {
        if (tag == "Driver")
            CPU::ReadDriverNode(m_driver, child);
        else if (tag == "NonKnlIsr")
            Kernel::AppendKernelObject(m_nonKnlIsrs, child);
        else
            ParseChildElement(*this, tag, child);
    }
}

} // namespace PAVIN
