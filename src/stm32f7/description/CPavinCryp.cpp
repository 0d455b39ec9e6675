#include "stm32f7/description/CPavinCryp.h"

#include "description/ElementFactory.h"

#include <boost/property_tree/ptree.hpp>

namespace PAVIN {

void CPavinCryp::MarkForExternalUse()
{
    for (auto& record : m_isrs)
        record.externalUse = true;
    for (auto& record : m_eventFlags)
        record.externalUse = true;
    for (auto& record : m_dataQueues)
        record.externalUse = true;
    for (auto& record : m_fixedMemPools)
        record.externalUse = true;
}

void CPavinCryp::Clear()
{
    m_isrs.clear();
    m_eventFlags.clear();
    m_dataQueues.clear();
    m_fixedMemPools.clear();
    m_driver.Clear();
    CKOVAPavinCategory::Clear();
}

void CPavinCryp::Parse(const boost::property_tree::ptree& node, CKOVAPavinElement* parent)
{
    BeginParse(node, parent);
    for (const auto& [tag, child] : node) {
        if (tag == "Driver")
            CPU::ReadDriverNode(m_driver, child);
        else if (tag == "Isr")
            Kernel::AppendKernelObject(m_isrs, child);
        else if (tag == "DataQueue")
            Kernel::AppendKernelObject(m_dataQueues, child);
        else if (tag == "EventFlag")
            Kernel::AppendKernelObject(m_eventFlags, child);
        else if (tag == "FixedMemPool")
            Kernel::AppendKernelObject(m_fixedMemPools, child);
        else
            ParseChildElement(*this, tag, child);
    }
}

} // namespace PAVIN
