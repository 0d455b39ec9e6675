// CKOVAKernelObjBase: the part that every kernel-object record begins with. The records are
// values that the host reads in place, by their memory layout and table of virtual operations,
// so the field order, the field types and the order of the virtual operations below are the
// host's and must not change (KernelObjectImage.h has the offsets, the slots and the calling
// convention; each record checks its layout).
//
// The host's compiler gives a destructor one slot, at 0, that takes a flags word; ours would give
// a virtual destructor two. So the records have no virtual destructor: slot 0 is Destroy, the base
// destructor is protected and every record is final, so that nothing deletes through a base pointer.
#pragma once

#include "description/KernelText.h"
#include "hostapi/KernelObjectImage.h"

#include <boost/property_tree/ptree_fwd.hpp>

#include <utility>
#include <vector>

namespace Kernel {

// Which XML form a record reads: the one of the description files, or the host's own.
enum class KernelObjectForm : bool { Description = false, Kernel = true };

class CKOVAKernelObjBase {
public:
    // Slot 0: destroys the record, and frees it when flags holds Image::kFreeRecord (a record that
    // operator new made).
    virtual void KERNEL_HOST_CALL Destroy(unsigned flags) = 0;
    // Restores the values of a new record.
    virtual void KERNEL_HOST_CALL Reset();
    // Sets the node's attributes name, externaluse ("true" or "false") and objname.
    virtual void KERNEL_HOST_CALL Write(boost::property_tree::ptree& node) const;
    // Reads the node without emptying the record first. The description form always succeeds;
    // the kernel form refuses (false, the record unchanged) what is no user object.
    virtual bool KERNEL_HOST_CALL Read(const boost::property_tree::ptree& node, KernelObjectForm form);
    // True when the node's children net_use, devuse and system_use all hold 0 (absent or not a
    // whole number counting as 0).
    virtual bool KERNEL_HOST_CALL IsUserObject(const boost::property_tree::ptree& node) const;
    // Copies the base fields; the ID and the class fields stay.
    virtual void KERNEL_HOST_CALL AssignBase(const CKOVAKernelObjBase& other);

    bool flag1 = true; // the host's; carried along by the copies
    bool flag2 = true; // the host's; carried along by the copies
    bool externalUse = false;
    KernelText name;
    KernelText objectName;

protected:
    CKOVAKernelObjBase() = default;
    CKOVAKernelObjBase(const CKOVAKernelObjBase&) = default;
    CKOVAKernelObjBase& operator=(const CKOVAKernelObjBase&) = default;
    ~CKOVAKernelObjBase() = default;

    // The body of each record's Destroy.
    template <typename Record> static void DestroyRecord(Record* record, unsigned flags)
    {
        if (flags & Image::kFreeRecord)
            delete record;
        else
            record->~Record();
    }
};

// Reads a new record from a node of a description file and appends it to the list.
template <typename Record> void AppendKernelObject(std::vector<Record>& list, const boost::property_tree::ptree& node)
{
    Record record;
    record.Read(node, KernelObjectForm::Description);
    list.push_back(std::move(record));
}

} // namespace Kernel
