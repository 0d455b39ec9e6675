// CKOVADataQueue: a data queue of the kernel.
#pragma once

#include "description/CKOVAKernelObjBase.h"
#include "hostapi/KernelObjectKind.h"

#include <cstdint>

namespace Kernel::Balvony {

class CKOVADataQueue final : public CKOVAKernelObjBase {
public:
    static constexpr KernelObjectKind kKind = KernelObjectKind::DataQueue;
    static constexpr const char* kTag = "DataQueue"; // its element in a description file

    CKOVADataQueue() = default;

    void KERNEL_HOST_CALL Destroy(unsigned flags) override { DestroyRecord(this, flags); }
    void KERNEL_HOST_CALL Reset() override;
    // Description form: attribute CFG_DTQID and the children CFG_DTQCNT and CFG_DTQATR. Kernel form:
    // attribute id and the children size and attribute.
    bool KERNEL_HOST_CALL Read(const boost::property_tree::ptree& node, KernelObjectForm form) override;
    // Copies every field.
    virtual void KERNEL_HOST_CALL Assign(const CKOVADataQueue& other);

    KernelText id { "ID_DTQ" };
    std::int32_t attribute = 0;
    std::int32_t capacity = 10; // in entries
};

} // namespace Kernel::Balvony
