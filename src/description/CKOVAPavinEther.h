// CKOVAPavinEther: the category of one Ethernet channel, with the kernel objects and the driver
// that the channel needs.
#pragma once

#include "description/CKOVADeviceDriver.h"
#include "description/CKOVAEventFlag.h"
#include "description/CKOVAIsr.h"
#include "description/CKOVAMailbox.h"
#include "description/CKOVAPavinDevice.h"
#include "description/CKOVASemaphore.h"
#include "description/CKOVATask.h"

namespace PAVIN {

// Children "Isr", "Task", "EventFlag", "Mailbox" and "Semaphore" each append a record to their list;
// "Driver" replaces the driver.
class CKOVAPavinEther
    : public CKOVAPavinDevice<Kernel::Balvony::CKOVAIsr, Kernel::Balvony::CKOVATask, Kernel::Balvony::CKOVAEventFlag,
          Kernel::Balvony::CKOVAMailbox, Kernel::Balvony::CKOVASemaphore, CPU::CKOVADeviceDriver> {
public:
    const auto& Isrs() const { return List<Kernel::Balvony::CKOVAIsr>(); }
    const auto& Tasks() const { return List<Kernel::Balvony::CKOVATask>(); }
    const auto& EventFlags() const { return List<Kernel::Balvony::CKOVAEventFlag>(); }
    const auto& Mailboxes() const { return List<Kernel::Balvony::CKOVAMailbox>(); }
    const auto& Semaphores() const { return List<Kernel::Balvony::CKOVASemaphore>(); }
};

} // namespace PAVIN
