#include "description/CKOVAPavinUartCommon.h"

#include <boost/property_tree/ptree.hpp>

namespace PAVIN {

void CKOVAPavinUartCommon::Clear()
{
    m_driver.Clear();
    CKOVAPavinCategory::Clear();
}

void CKOVAPavinUartCommon::Parse(const boost::property_tree::ptree& node, CKOVAPavinElement* parent)
{
    BeginParse(node, parent);
    for (const auto& [tag, child] : node) {
        if (tag == "Driver")
            CPU::ReadDriverNode(m_driver, child);
    }
}

} // namespace PAVIN
