#include "description/CKOVASemaphore.h"

#include "description/KernelObjectReading.h"
#include "description/XmlNode.h"
#include "hostapi/KernelObjectImage.h"

#include <boost/property_tree/ptree.hpp>

#include <cstddef>

namespace Kernel::Balvony {

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof" // the layout is the compiler's, checked here
static_assert(offsetof(CKOVASemaphore, id) == Image::Offset(Image::kId));
static_assert(offsetof(CKOVASemaphore, initialCount) == Image::Offset(Image::Semaphore::kInitialCount));
static_assert(offsetof(CKOVASemaphore, maximumCount) == Image::Offset(Image::Semaphore::kMaximumCount));
static_assert(offsetof(CKOVASemaphore, attribute) == Image::Offset(Image::Semaphore::kAttribute));
#pragma GCC diagnostic pop
#if defined(__i386__)
static_assert(sizeof(CKOVASemaphore) == Image::Semaphore::kSize);
#endif

void KERNEL_HOST_CALL CKOVASemaphore::Reset() { *this = CKOVASemaphore(); }

bool KERNEL_HOST_CALL CKOVASemaphore::Read(const boost::property_tree::ptree& node, KernelObjectForm form)
{
    CKOVAKernelObjBase::Read(node, form);
    if (form == KernelObjectForm::Description) {
        id = PAVIN::AttributeText(node, "CFG_SEMID", "ID_SEM");
        for (const auto& [tag, child] : node) {
            if (tag == "CFG_ISEMCNT")
                initialCount = IntegerValue(child.data(), 0);
            else if (tag == "CFG_MAXSEM")
                maximumCount = IntegerValue(child.data(), 255);
            else if (tag == "CFG_SEMATR")
                attribute = IntegerValue(child.data(), 0);
        }
        return true;
    }
    if (!IsUserObject(node))
        return false;
    id = PAVIN::AttributeText(node, "id", "ID_SEM");
    for (const auto& [tag, child] : node) {
        if (tag == "counter") {
            initialCount = IntegerChild(child, "initial", 0);
            maximumCount = IntegerChild(child, "limit", 255);
        } else if (tag == "attribute") {
            attribute = IntegerValue(child.data(), 0);
        }
    }
    return true;
}

void KERNEL_HOST_CALL CKOVASemaphore::Assign(const CKOVASemaphore& other)
{
    if (this != &other)
        *this = other;
}

} // namespace Kernel::Balvony
