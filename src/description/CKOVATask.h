// CKOVATask: a task of the kernel: function, priority, stack and attributes.
#pragma once

#include "description/CKOVAKernelObjBase.h"
#include "hostapi/KernelObjectKind.h"

#include <cstdint>

namespace Kernel::Balvony {

class CKOVATask final : public CKOVAKernelObjBase {
public:
    static constexpr KernelObjectKind kKind = KernelObjectKind::Task;
    static constexpr const char* kTag = "Task"; // its element in a description file

    CKOVATask() = default;

    void KERNEL_HOST_CALL Destroy(unsigned flags) override { DestroyRecord(this, flags); }
    void KERNEL_HOST_CALL Reset() override;
    // Description form: attribute CFG_TSKID and the children CFG_TASK, CFG_ITSKPRI, CFG_TSKEXINF,
    // CFG_STKSZ, CFG_TSKATR, CFG_SSTKID, CFG_USESSTK, CFG_TSK_USEPRIV, CFG_TSK_PRIVSEC and
    // CFG_TSKATR_USR. Kernel form: attribute id and the children name, priority, extended_info,
    // local_stack_size, attribute and shared_stack.
    bool KERNEL_HOST_CALL Read(const boost::property_tree::ptree& node, KernelObjectForm form) override;
    // Copies every field.
    virtual void KERNEL_HOST_CALL Assign(const CKOVATask& other);

    KernelText id { "ID_TASK" };
    KernelText function { "Task" };
    std::int32_t priority = 1;
    KernelText extendedInformation;
    std::int32_t attributeBit0 = 0; // the attribute value AND 1
    std::int32_t attributeBits12 = 2; // the attribute value AND 6
    std::int32_t userAttribute = 0;
    std::int32_t stackSize = 256;
    KernelText sharedStackId;
    bool useSharedStack = false;
    bool usePrivilege = false;
    KernelText privilegedSection { "PRIVSEC_TASK" };
};

} // namespace Kernel::Balvony
