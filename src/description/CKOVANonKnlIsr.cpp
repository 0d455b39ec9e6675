#include "description/CKOVANonKnlIsr.h"

#include "description/KernelObjectReading.h"
#include "hostapi/KernelObjectImage.h"

#include <boost/property_tree/ptree.hpp>

#include <cstddef>

namespace Kernel::Balvony {

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof" // the layout is the compiler's, checked here
static_assert(offsetof(CKOVANonKnlIsr, id) == Image::Offset(Image::kId));
static_assert(offsetof(CKOVANonKnlIsr, attribute) == Image::Offset(Image::NonKnlIsr::kAttribute));
static_assert(offsetof(CKOVANonKnlIsr, extendedInformation) == Image::Offset(Image::NonKnlIsr::kExtendedInformation));
static_assert(offsetof(CKOVANonKnlIsr, interruptNumber) == Image::Offset(Image::NonKnlIsr::kInterruptNumber));
#pragma GCC diagnostic pop
#if defined(__i386__)
static_assert(sizeof(CKOVANonKnlIsr) == Image::NonKnlIsr::kSize);
#endif

void KERNEL_HOST_CALL CKOVANonKnlIsr::Reset() { *this = CKOVANonKnlIsr(); }

bool KERNEL_HOST_CALL CKOVANonKnlIsr::Read(const boost::property_tree::ptree& node, KernelObjectForm form)
{
    CKOVAKernelObjBase::Read(node, form);
    if (form == KernelObjectForm::Kernel)
        return false;
    for (const auto& [tag, child] : node) {
        const std::string& text = child.data();
        if (tag == "CFG_NKISRINTNO")
            interruptNumber = IntegerValue(text, 16);
        else if (tag == "CFG_NKISR")
            id = text;
        else if (tag == "CFG_NKISREXINF")
            extendedInformation = text;
        else if (tag == "CFG_NKISRATR")
            attribute = IntegerValue(text, 0);
    }
    return true;
}

void KERNEL_HOST_CALL CKOVANonKnlIsr::Assign(const CKOVANonKnlIsr& other)
{
    if (this != &other)
        *this = other;
}

} // namespace Kernel::Balvony
