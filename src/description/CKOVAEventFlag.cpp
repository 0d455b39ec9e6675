#include "description/CKOVAEventFlag.h"

#include "description/KernelObjectReading.h"
#include "description/XmlNode.h"
#include "hostapi/KernelObjectImage.h"

#include <boost/property_tree/ptree.hpp>

#include <cstddef>

namespace Kernel::Balvony {

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof" // the layout is the compiler's, checked here
static_assert(offsetof(CKOVAEventFlag, id) == Image::Offset(Image::kId));
static_assert(offsetof(CKOVAEventFlag, attribute) == Image::Offset(Image::EventFlag::kAttribute));
static_assert(offsetof(CKOVAEventFlag, initialPattern) == Image::Offset(Image::EventFlag::kInitialPattern));
#pragma GCC diagnostic pop
#if defined(__i386__)
static_assert(sizeof(CKOVAEventFlag) == Image::EventFlag::kSize);
#endif

void KERNEL_HOST_CALL CKOVAEventFlag::Reset() { *this = CKOVAEventFlag(); }

bool KERNEL_HOST_CALL CKOVAEventFlag::Read(const boost::property_tree::ptree& node, KernelObjectForm form)
{
    CKOVAKernelObjBase::Read(node, form);
    if (form == KernelObjectForm::Description) {
        id = PAVIN::AttributeText(node, "CFG_FLGID", "ID_FLG");
        for (const auto& [tag, child] : node) {
            if (tag == "CFG_IFLGPTN")
                initialPattern = DescriptionPattern(child.data());
            else if (tag == "CFG_FLGATR")
                attribute = IntegerValue(child.data(), 0) & 7;
        }
        return true;
    }
    if (!IsUserObject(node))
        return false;
    id = PAVIN::AttributeText(node, "id", "ID_FLG");
    for (const auto& [tag, child] : node) {
        if (tag == "pattern")
            initialPattern = KernelPattern(child.data());
        else if (tag == "attribute")
            attribute = IntegerValue(child.data(), 0) & 7;
    }
    return true;
}

void KERNEL_HOST_CALL CKOVAEventFlag::Assign(const CKOVAEventFlag& other)
{
    if (this != &other)
        *this = other;
}

} // namespace Kernel::Balvony
