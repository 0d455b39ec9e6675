// CKOVACpuCortexM: the user's settings of a Cortex-M core: priority bits, the system exceptions
// with their handlers, the SysTick timer with its interrupt record and driver, sleep in idle and
// the highest interrupt number.
#pragma once

#include "description/CKOVACpuCore.h"
#include "description/CKOVADeviceDriver.h"
#include "description/CKOVAIsr.h"

#include <cstdint>
#include <string>
#include <vector>

namespace CPU::Balvony {

class CKOVACpuCortexM : public CKOVACpuCore {
public:
    // One system exception and the routines that handle it.
    struct Exception {
        std::int32_t number = 0;
        std::string type; // display name, such as "Hard fault"
        std::string userHandler; // empty when the user gave none
        std::string defaultHandler; // symbol of the default handler routine
    };

    CKOVACpuCortexM() = default; // in the Reset state

    // The system exceptions of a reset record, in order, without user handlers.
    static std::vector<Exception> DefaultExceptions();

    // The defaults: 8 priority bits, the six exceptions NMI, hard fault, memory management fault,
    // bus fault, usage fault and debug monitor without user handlers, SysTick used at level 255
    // with a reset interrupt record and an empty driver, no sleep, interrupts up to 255. The core
    // name stays.
    void Reset();
    // Copies every field, the core name included.
    void Assign(const CKOVACpuCortexM& other);

    std::int32_t priorityBits = 8;
    std::vector<Exception> exceptions = DefaultExceptions();
    bool systickUsed = true;
    std::int32_t systickLevel = 255;
    Kernel::Balvony::CKOVAIsr systickIsr; // sent to the host by address
    CKOVADeviceDriver systickDriver;
    bool sleepMode = false;
    std::int32_t maxInterruptNumber = 255;
};

} // namespace CPU::Balvony
