#include "description/CKOVAMailbox.h"

#include "description/KernelObjectReading.h"
#include "description/XmlNode.h"
#include "hostapi/KernelObjectImage.h"

#include <boost/property_tree/ptree.hpp>

#include <cstddef>

namespace Kernel::Balvony {

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof" // the layout is the compiler's, checked here
static_assert(offsetof(CKOVAMailbox, id) == Image::Offset(Image::kId));
static_assert(offsetof(CKOVAMailbox, attribute) == Image::Offset(Image::Mailbox::kAttribute));
static_assert(offsetof(CKOVAMailbox, extra1) == Image::Offset(Image::Mailbox::kExtra1));
static_assert(offsetof(CKOVAMailbox, extra2) == Image::Offset(Image::Mailbox::kExtra2));
#pragma GCC diagnostic pop
#if defined(__i386__)
static_assert(sizeof(CKOVAMailbox) == Image::Mailbox::kSize);
#endif

void KERNEL_HOST_CALL CKOVAMailbox::Reset() { *this = CKOVAMailbox(); }

bool KERNEL_HOST_CALL CKOVAMailbox::Read(const boost::property_tree::ptree& node, KernelObjectForm form)
{
    CKOVAKernelObjBase::Read(node, form);
    if (form == KernelObjectForm::Description) {
        id = PAVIN::AttributeText(node, "CFG_MBXID", "ID_MBX");
        for (const auto& [tag, child] : node) {
            if (tag == "CFG_MBXATR")
                attribute = IntegerValue(child.data(), 0) & 3;
        }
        return true;
    }
    if (!IsUserObject(node))
        return false;
    id = PAVIN::AttributeText(node, "id", "ID_MBX");
    for (const auto& [tag, child] : node) {
        if (tag == "attribute")
            attribute = IntegerValue(child.data(), 0) & 3;
    }
    return true;
}

void KERNEL_HOST_CALL CKOVAMailbox::Assign(const CKOVAMailbox& other)
{
    if (this != &other)
        *this = other;
}

} // namespace Kernel::Balvony
