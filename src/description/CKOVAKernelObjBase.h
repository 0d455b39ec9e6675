// CKOVAKernelObjBase: the part that every kernel-object record begins with. The records are
// values that the host reads in place, by their memory layout and table of virtual operations,
// so the field order, the field types and the order of the virtual operations below are the
// host's and must not change (KernelObjectImage.h has the offsets; each record checks them).
#pragma once

#include "description/KernelText.h"

#include <boost/property_tree/ptree_fwd.hpp>

#include <utility>
#include <vector>

namespace Kernel {

// Which XML form a record reads: the one of the description files, or the host's own.
enum class KernelObjectForm : bool { Description = false, Kernel = true };

class CKOVAKernelObjBase {
public:
    virtual ~CKOVAKernelObjBase();

    // Restores the values of a new record.
    virtual void Reset();
    // Sets the node's attributes name, externaluse ("true" or "false") and objname.
    virtual void Write(boost::property_tree::ptree& node) const;
    // Reads the node without emptying the record first. The description form always succeeds;
    // the kernel form refuses (false, the record unchanged) what is no user object.
    virtual bool Read(const boost::property_tree::ptree& node, KernelObjectForm form);
    // True when the node's children net_use, devuse and system_use all hold 0 (absent or not a
    // whole number counting as 0).
    virtual bool IsUserObject(const boost::property_tree::ptree& node) const;
    // Copies the base fields; the ID and the class fields stay.
    virtual void AssignBase(const CKOVAKernelObjBase& other);

    bool flag1 = true; // the host's; carried along by the copies
    bool flag2 = true; // the host's; carried along by the copies
    bool externalUse = false;
    KernelText name;
    KernelText objectName;

protected:
    CKOVAKernelObjBase() = default;
    CKOVAKernelObjBase(const CKOVAKernelObjBase&) = default;
    CKOVAKernelObjBase& operator=(const CKOVAKernelObjBase&) = default;
};

// Reads a new record from a node of a description file and appends it to the list.
template <typename Record> void AppendKernelObject(std::vector<Record>& list, const boost::property_tree::ptree& node)
{
    Record record;
    record.Read(node, KernelObjectForm::Description);
    list.push_back(std::move(record));
}

} // namespace Kernel
