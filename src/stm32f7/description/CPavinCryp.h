// CPavinCryp: the category of a crypto unit ("CRYP" or "HASH") with the kernel objects and the
// driver the unit needs.
#pragma once

#include "description/CKOVADataQueue.h"
#include "description/CKOVADeviceDriver.h"
#include "description/CKOVAEventFlag.h"
#include "description/CKOVAFixedMemPool.h"
#include "description/CKOVAIsr.h"
#include "description/CKOVAPavinDevice.h"

namespace PAVIN {

// Children "Isr", "EventFlag", "DataQueue" and "FixedMemPool" each append a record to their list;
// "Driver" replaces the driver.
class CPavinCryp : public CKOVAPavinDevice<Kernel::Balvony::CKOVAIsr, Kernel::Balvony::CKOVAEventFlag,
                       Kernel::Balvony::CKOVADataQueue, Kernel::Balvony::CKOVAFixedMemPool, CPU::CKOVADeviceDriver> {
public:
    const auto& Isrs() const { return List<Kernel::Balvony::CKOVAIsr>(); }
    const auto& EventFlags() const { return List<Kernel::Balvony::CKOVAEventFlag>(); }
    const auto& DataQueues() const { return List<Kernel::Balvony::CKOVADataQueue>(); }
    const auto& FixedMemPools() const { return List<Kernel::Balvony::CKOVAFixedMemPool>(); }

    // Marks every kernel object of the unit for external use, as it is before the host is told of it;
    // the host may keep the records' addresses until the description is cleared.
    void MarkForExternalUse() { Parts().MarkForExternalUse(); }
};

} // namespace PAVIN
