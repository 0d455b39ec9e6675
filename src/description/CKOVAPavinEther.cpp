#include "description/CKOVAPavinEther.h"

#include "description/ElementFactory.h"

#include <boost/property_tree/ptree.hpp>

namespace PAVIN {

void CKOVAPavinEther::Clear()
{
    m_isrs.clear();
    m_tasks.clear();
    m_eventFlags.clear();
    m_mailboxes.clear();
    m_semaphores.clear();
    m_driver.Clear();
    CKOVAPavinCategory::Clear();
}

void CKOVAPavinEther::Parse(const boost::property_tree::ptree& node, CKOVAPavinElement* parent)
{
    BeginParse(node, parent);
    for (const auto& [tag, child] : node) {
        if (tag == "Driver")
            CPU::ReadDriverNode(m_driver, child);
        else if (tag == "Isr")
            Kernel::AppendKernelObject(m_isrs, child);
        else if (tag == "Task")
            Kernel::AppendKernelObject(m_tasks, child);
        else if (tag == "EventFlag")
            Kernel::AppendKernelObject(m_eventFlags, child);
        else if (tag == "Mailbox")
            Kernel::AppendKernelObject(m_mailboxes, child);
        else if (tag == "Semaphore")
            Kernel::AppendKernelObject(m_semaphores, child);
        else
            ParseChildElement(*this, tag, child);
    }
}

} // namespace PAVIN
