// The kind code sent to the host beside a kernel-object record (the wParam of the add and remove
// messages).
#pragma once

#include <cstdint>

namespace Kernel {

enum class KernelObjectKind : std::uint32_t {
    Task = 0,
    Semaphore = 1,
    EventFlag = 2,
    DataQueue = 3,
    Mailbox = 4,
    FixedMemPool = 8,
    Isr = 14,
    NonKernelIsr = 15,
};

} // namespace Kernel
