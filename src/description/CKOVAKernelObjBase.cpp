#include "description/CKOVAKernelObjBase.h"

#include "description/KernelObjectReading.h"
#include "description/XmlNode.h"
#include "hostapi/KernelObjectImage.h"

#include <boost/property_tree/ptree.hpp>

#include <cstddef>

namespace Kernel {

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof" // the layout is the compiler's, checked here
static_assert(offsetof(CKOVAKernelObjBase, flag1) == Image::Offset(Image::Base::kFlag1));
static_assert(offsetof(CKOVAKernelObjBase, flag2) == Image::Offset(Image::Base::kFlag2));
static_assert(offsetof(CKOVAKernelObjBase, externalUse) == Image::Offset(Image::Base::kExternalUse));
static_assert(offsetof(CKOVAKernelObjBase, name) == Image::Offset(Image::Base::kName));
static_assert(offsetof(CKOVAKernelObjBase, objectName) == Image::Offset(Image::Base::kObjectName));
#pragma GCC diagnostic pop
#if defined(__i386__)
static_assert(sizeof(CKOVAKernelObjBase) == Image::Base::kSize);
#endif

void KERNEL_HOST_CALL CKOVAKernelObjBase::Reset()
{
    flag1 = true;
    flag2 = true;
    externalUse = false;
    name = "";
    objectName = "";
}

void KERNEL_HOST_CALL CKOVAKernelObjBase::Write(boost::property_tree::ptree& node) const
{
    node.put("<xmlattr>.name", name.Str());
    node.put("<xmlattr>.externaluse", externalUse ? "true" : "false");
    node.put("<xmlattr>.objname", objectName.Str());
}

bool KERNEL_HOST_CALL CKOVAKernelObjBase::Read(const boost::property_tree::ptree& node, KernelObjectForm form)
{
    if (form == KernelObjectForm::Description) {
        name = PAVIN::AttributeText(node, "name");
        externalUse = BooleanValue(PAVIN::AttributeText(node, "externaluse"), false);
        objectName = PAVIN::AttributeText(node, "objname");
    }
    return true;
}

bool KERNEL_HOST_CALL CKOVAKernelObjBase::IsUserObject(const boost::property_tree::ptree& node) const
{
    for (const char* use : { "net_use", "devuse", "system_use" }) {
        if (IntegerChild(node, use, 0) != 0)
            return false;
    }
    return true;
}

void KERNEL_HOST_CALL CKOVAKernelObjBase::AssignBase(const CKOVAKernelObjBase& other)
{
    if (this != &other)
        CKOVAKernelObjBase::operator=(other);
}

} // namespace Kernel
