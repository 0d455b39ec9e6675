// CKOVASemaphore: a counting semaphore of the kernel.
#pragma once

#include "description/CKOVAKernelObjBase.h"
#include "hostapi/KernelObjectKind.h"

#include <cstdint>

namespace Kernel::Balvony {

class CKOVASemaphore final : public CKOVAKernelObjBase {
public:
    static constexpr KernelObjectKind kKind = KernelObjectKind::Semaphore;
    static constexpr const char* kTag = "Semaphore"; // its element in a description file

    CKOVASemaphore() = default;

    void KERNEL_HOST_CALL Destroy(unsigned flags) override { DestroyRecord(this, flags); }
    void KERNEL_HOST_CALL Reset() override;
    // Description form: attribute CFG_SEMID and the children CFG_ISEMCNT, CFG_MAXSEM and CFG_SEMATR.
    // Kernel form: attribute id and the children counter (initial, limit) and attribute.
    bool KERNEL_HOST_CALL Read(const boost::property_tree::ptree& node, KernelObjectForm form) override;
    // Copies every field.
    virtual void KERNEL_HOST_CALL Assign(const CKOVASemaphore& other);

    KernelText id { "ID_SEM" };
    std::int32_t initialCount = 0;
    std::int32_t maximumCount = 255;
    std::int32_t attribute = 0;
};

} // namespace Kernel::Balvony
