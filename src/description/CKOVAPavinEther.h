// CKOVAPavinEther: the category of one Ethernet channel, with the kernel objects and the driver
// that the channel needs.
#pragma once

#include "description/CKOVADeviceDriver.h"
#include "description/CKOVAEventFlag.h"
#include "description/CKOVAIsr.h"
#include "description/CKOVAMailbox.h"
#include "description/CKOVAPavinCategory.h"
#include "description/CKOVASemaphore.h"
#include "description/CKOVATask.h"

#include <vector>

namespace PAVIN {

class CKOVAPavinEther : public CKOVAPavinCategory {
public:
    CKOVAPavinEther() = default;

    const std::vector<Kernel::Balvony::CKOVAIsr>& Isrs() const { return m_isrs; }
    const std::vector<Kernel::Balvony::CKOVATask>& Tasks() const { return m_tasks; }
    const std::vector<Kernel::Balvony::CKOVAEventFlag>& EventFlags() const { return m_eventFlags; }
    const std::vector<Kernel::Balvony::CKOVAMailbox>& Mailboxes() const { return m_mailboxes; }
    const std::vector<Kernel::Balvony::CKOVASemaphore>& Semaphores() const { return m_semaphores; }
    const CPU::CKOVADeviceDriver& Driver() const { return m_driver; }

    // Empties the lists and the driver, then deletes the children; the name stays.
    void Clear() override;
    // Children "Isr", "Task", "EventFlag", "Mailbox" and "Semaphore" each append a record to their
    // list; "Driver" replaces the driver; other children are read as a category reads them.
    void Parse(const boost::property_tree::ptree& node, CKOVAPavinElement* parent) override;

private:
    std::vector<Kernel::Balvony::CKOVAIsr> m_isrs;
    std::vector<Kernel::Balvony::CKOVATask> m_tasks;
    std::vector<Kernel::Balvony::CKOVAEventFlag> m_eventFlags;
    std::vector<Kernel::Balvony::CKOVAMailbox> m_mailboxes;
    std::vector<Kernel::Balvony::CKOVASemaphore> m_semaphores;
    CPU::CKOVADeviceDriver m_driver;
};

} // namespace PAVIN
