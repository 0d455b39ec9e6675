// CKOVAEventFlag: an event flag of the kernel.
#pragma once

#include "description/CKOVAKernelObjBase.h"
#include "hostapi/KernelObjectKind.h"

#include <cstdint>

namespace Kernel::Balvony {

class CKOVAEventFlag final : public CKOVAKernelObjBase {
public:
    static constexpr KernelObjectKind kKind = KernelObjectKind::EventFlag;
    static constexpr const char* kTag = "EventFlag"; // its element in a description file

    CKOVAEventFlag() = default;

    void KERNEL_HOST_CALL Destroy(unsigned flags) override { DestroyRecord(this, flags); }
    void KERNEL_HOST_CALL Reset() override;
    // Description form: attribute CFG_FLGID and the children CFG_IFLGPTN and CFG_FLGATR. Kernel
    // form: attribute id and the children pattern and attribute.
    bool KERNEL_HOST_CALL Read(const boost::property_tree::ptree& node, KernelObjectForm form) override;
    // Copies every field.
    virtual void KERNEL_HOST_CALL Assign(const CKOVAEventFlag& other);

    KernelText id { "ID_FLG" };
    std::int32_t attribute = 0; // bits 0-2 only
    std::uint32_t initialPattern = 0;
};

} // namespace Kernel::Balvony
