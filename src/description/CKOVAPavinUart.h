// CKOVAPavinUart: the category of one USART channel, with the kernel objects its driver needs.
#pragma once

#include "description/CKOVAIsr.h"
#include "description/CKOVAPavinDevice.h"
#include "description/CKOVASemaphore.h"

namespace PAVIN {

// Children "Isr" and "Semaphore" each append a record to their list; a "Driver" child is no part of
// this category and reaches the element factory, which skips it.
class CKOVAPavinUart : public CKOVAPavinDevice<Kernel::Balvony::CKOVAIsr, Kernel::Balvony::CKOVASemaphore> {
public:
    const auto& Isrs() const { return List<Kernel::Balvony::CKOVAIsr>(); }
    const auto& Semaphores() const { return List<Kernel::Balvony::CKOVASemaphore>(); }
};

} // namespace PAVIN
