// CKOVAFixedMemPool: a fixed-size memory pool of the kernel.
#pragma once

#include "description/CKOVAKernelObjBase.h"
#include "hostapi/KernelObjectKind.h"

#include <cstdint>

namespace Kernel::Balvony {

class CKOVAFixedMemPool final : public CKOVAKernelObjBase {
public:
    static constexpr KernelObjectKind kKind = KernelObjectKind::FixedMemPool;
    static constexpr const char* kTag = "FixedMemPool"; // its element in a description file

    CKOVAFixedMemPool() = default;

    void KERNEL_HOST_CALL Destroy(unsigned flags) override { DestroyRecord(this, flags); }
    void KERNEL_HOST_CALL Reset() override;
    // Description form: attribute CFG_MPFID and the children CFG_BLKCNT, CFG_BLKSZ, CFG_MPFATR,
    // CFG_MPFDIRECT and CFG_MPFEXP. Kernel form: attribute id and the children block (count, size)
    // and attribute.
    bool KERNEL_HOST_CALL Read(const boost::property_tree::ptree& node, KernelObjectForm form) override;
    // Copies every field.
    virtual void KERNEL_HOST_CALL Assign(const CKOVAFixedMemPool& other);

    KernelText id { "ID_MPF" };
    std::int32_t attribute = 0; // bit 0 only
    std::int32_t blockCount = 1;
    std::int32_t blockSize = 64; // in bytes
    std::int32_t extraValue = 0; // the host's; no form reads it
    bool direct = true;
    KernelText extraText; // the host's; no form reads it
    KernelText sizeExpression;
};

} // namespace Kernel::Balvony
