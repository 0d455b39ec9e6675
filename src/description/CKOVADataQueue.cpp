#include "description/CKOVADataQueue.h"

#include "description/KernelObjectReading.h"
#include "description/XmlNode.h"
#include "hostapi/KernelObjectImage.h"

#include <boost/property_tree/ptree.hpp>

#include <cstddef>

namespace Kernel::Balvony {

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof" // the layout is the compiler's, checked here
static_assert(offsetof(CKOVADataQueue, id) == Image::Offset(Image::kId));
static_assert(offsetof(CKOVADataQueue, attribute) == Image::Offset(Image::DataQueue::kAttribute));
static_assert(offsetof(CKOVADataQueue, capacity) == Image::Offset(Image::DataQueue::kCapacity));
#pragma GCC diagnostic pop
#if defined(__i386__)
static_assert(sizeof(CKOVADataQueue) == Image::DataQueue::kSize);
#endif

void KERNEL_HOST_CALL CKOVADataQueue::Reset() { *this = CKOVADataQueue(); }

bool KERNEL_HOST_CALL CKOVADataQueue::Read(const boost::property_tree::ptree& node, KernelObjectForm form)
{
    CKOVAKernelObjBase::Read(node, form);
    if (form == KernelObjectForm::Description) {
        id = PAVIN::AttributeText(node, "CFG_DTQID", "ID_DTQ");
        for (const auto& [tag, child] : node) {
            if (tag == "CFG_DTQCNT")
                capacity = IntegerValue(child.data(), 10);
            else if (tag == "CFG_DTQATR")
                attribute = IntegerValue(child.data(), 0);
        }
        return true;
    }
    if (!IsUserObject(node))
        return false;
    id = PAVIN::AttributeText(node, "id", "ID_DTQ");
    for (const auto& [tag, child] : node) {
        if (tag == "size")
            capacity = IntegerValue(child.data(), 10);
        else if (tag == "attribute")
            attribute = IntegerValue(child.data(), 0);
    }
    return true;
}

void KERNEL_HOST_CALL CKOVADataQueue::Assign(const CKOVADataQueue& other)
{
    if (this != &other)
        *this = other;
}

} // namespace Kernel::Balvony
