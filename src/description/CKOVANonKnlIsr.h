// CKOVANonKnlIsr: an interrupt handler outside the kernel; its ID is the handler routine's name.
#pragma once

#include "description/CKOVAKernelObjBase.h"
#include "hostapi/KernelObjectKind.h"

#include <cstdint>

namespace Kernel::Balvony {

class CKOVANonKnlIsr final : public CKOVAKernelObjBase {
public:
    static constexpr KernelObjectKind kKind = KernelObjectKind::NonKernelIsr;
    static constexpr const char* kTag = "NonKnlIsr"; // its element in a description file

    CKOVANonKnlIsr() = default;

    void KERNEL_HOST_CALL Destroy(unsigned flags) override { DestroyRecord(this, flags); }
    void KERNEL_HOST_CALL Reset() override;
    // Description form: the children CFG_NKISRINTNO, CFG_NKISR, CFG_NKISREXINF and CFG_NKISRATR. The
    // kernel form is always refused.
    bool KERNEL_HOST_CALL Read(const boost::property_tree::ptree& node, KernelObjectForm form) override;
    // Copies every field.
    virtual void KERNEL_HOST_CALL Assign(const CKOVANonKnlIsr& other);

    KernelText id { "nkisr_func" }; // the handler routine
    std::int32_t attribute = 0;
    KernelText extendedInformation;
    std::int32_t interruptNumber = 16;
};

} // namespace Kernel::Balvony
