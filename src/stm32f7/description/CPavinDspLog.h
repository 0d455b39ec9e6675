// CPavinDspLog: the category of the dispatch trace ("DSPLOG") with the interrupt handlers of the
// timers the trace can use and its driver.
#pragma once

#include "description/CKOVADeviceDriver.h"
#include "description/CKOVANonKnlIsr.h"
#include "description/CKOVAPavinDevice.h"

namespace PAVIN {

// Each "NonKnlIsr" child appends a record; "Driver" replaces the driver.
class CPavinDspLog : public CKOVAPavinDevice<Kernel::Balvony::CKOVANonKnlIsr, CPU::CKOVADeviceDriver> {
public:
    const auto& NonKnlIsrs() const { return List<Kernel::Balvony::CKOVANonKnlIsr>(); }
};

} // namespace PAVIN
