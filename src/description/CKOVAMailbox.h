// CKOVAMailbox: a mailbox of the kernel.
#pragma once

#include "description/CKOVAKernelObjBase.h"
#include "hostapi/KernelObjectKind.h"

#include <cstdint>

namespace Kernel::Balvony {

class CKOVAMailbox final : public CKOVAKernelObjBase {
public:
    static constexpr KernelObjectKind kKind = KernelObjectKind::Mailbox;
    static constexpr const char* kTag = "Mailbox"; // its element in a description file

    CKOVAMailbox() = default;

    void KERNEL_HOST_CALL Destroy(unsigned flags) override { DestroyRecord(this, flags); }
    void KERNEL_HOST_CALL Reset() override;
    // Description form: attribute CFG_MBXID and the child CFG_MBXATR. Kernel form: attribute id and
    // the child attribute.
    bool KERNEL_HOST_CALL Read(const boost::property_tree::ptree& node, KernelObjectForm form) override;
    // Copies every field.
    virtual void KERNEL_HOST_CALL Assign(const CKOVAMailbox& other);

    KernelText id { "ID_MBX" };
    std::int32_t attribute = 0; // bits 0-1 only
    std::int32_t extra1 = 0; // the host's; no form reads it
    std::int32_t extra2 = 0; // the host's; no form reads it
};

} // namespace Kernel::Balvony
