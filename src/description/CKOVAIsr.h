// CKOVAIsr: an interrupt service routine of the kernel; its ID is the handler routine's name.
#pragma once

#include "description/CKOVAKernelObjBase.h"
#include "hostapi/KernelObjectKind.h"

#include <cstdint>

namespace Kernel::Balvony {

class CKOVAIsr final : public CKOVAKernelObjBase {
public:
    static constexpr KernelObjectKind kKind = KernelObjectKind::Isr;
    static constexpr const char* kTag = "Isr"; // its element in a description file

    CKOVAIsr() = default;

    void KERNEL_HOST_CALL Destroy(unsigned flags) override { DestroyRecord(this, flags); }
    void KERNEL_HOST_CALL Reset() override;
    // Description form: the children CFG_ISRINTNO, CFG_ISR, CFG_ISREXINF, CFG_ISRATR and
    // CFG_ISRATR_USR. Kernel form: the children interrupt_number, service_routine and extended_info;
    // a node that is no user object is taken only as a system SysTick handler ("_ddr_m3_systick" or
    // "_ddr_m4_systick"), which becomes the common "_ddr_m_systick" for external use.
    bool KERNEL_HOST_CALL Read(const boost::property_tree::ptree& node, KernelObjectForm form) override;
    // Copies every field.
    virtual void KERNEL_HOST_CALL Assign(const CKOVAIsr& other);

    KernelText id { "isr_func" }; // the handler routine
    std::int32_t attribute = 0;
    std::int32_t userAttribute = 0;
    KernelText extendedInformation;
    std::int32_t interruptNumber = 16;
};

} // namespace Kernel::Balvony
