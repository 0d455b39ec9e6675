#include "description/CKOVATask.h"

#include "description/KernelObjectReading.h"
#include "description/XmlNode.h"
#include "hostapi/KernelObjectImage.h"

#include <boost/property_tree/ptree.hpp>

#include <cstddef>

namespace Kernel::Balvony {

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof" // the layout is the compiler's, checked here
static_assert(offsetof(CKOVATask, id) == Image::Offset(Image::kId));
static_assert(offsetof(CKOVATask, function) == Image::Offset(Image::Task::kFunction));
static_assert(offsetof(CKOVATask, priority) == Image::Offset(Image::Task::kPriority));
static_assert(offsetof(CKOVATask, extendedInformation) == Image::Offset(Image::Task::kExtendedInformation));
static_assert(offsetof(CKOVATask, attributeBit0) == Image::Offset(Image::Task::kAttributeBit0));
static_assert(offsetof(CKOVATask, attributeBits12) == Image::Offset(Image::Task::kAttributeBits12));
static_assert(offsetof(CKOVATask, userAttribute) == Image::Offset(Image::Task::kUserAttribute));
static_assert(offsetof(CKOVATask, stackSize) == Image::Offset(Image::Task::kStackSize));
static_assert(offsetof(CKOVATask, sharedStackId) == Image::Offset(Image::Task::kSharedStackId));
static_assert(offsetof(CKOVATask, useSharedStack) == Image::Offset(Image::Task::kUseSharedStack));
static_assert(offsetof(CKOVATask, usePrivilege) == Image::Offset(Image::Task::kUsePrivilege));
static_assert(offsetof(CKOVATask, privilegedSection) == Image::Offset(Image::Task::kPrivilegedSection));
#pragma GCC diagnostic pop
#if defined(__i386__)
static_assert(sizeof(CKOVATask) == Image::Task::kSize);
#endif

namespace {

    // The attribute value splits into bit 0 and bits 1-2.
    void SetAttribute(CKOVATask& task, std::int32_t attribute)
    {
        task.attributeBit0 = attribute & 1;
        task.attributeBits12 = attribute & 6;
    }

} // namespace

void KERNEL_HOST_CALL CKOVATask::Reset() { *this = CKOVATask(); }

bool KERNEL_HOST_CALL CKOVATask::Read(const boost::property_tree::ptree& node, KernelObjectForm form)
{
    CKOVAKernelObjBase::Read(node, form);
    if (form == KernelObjectForm::Description) {
        id = PAVIN::AttributeText(node, "CFG_TSKID", "ID_TASK");
        for (const auto& [tag, child] : node) {
            const std::string& text = child.data();
            if (tag == "CFG_TASK")
                function = text;
            else if (tag == "CFG_ITSKPRI")
                priority = IntegerValue(text, 1);
            else if (tag == "CFG_TSKEXINF")
                extendedInformation = text;
            else if (tag == "CFG_STKSZ")
                stackSize = IntegerValue(text, 256);
            else if (tag == "CFG_TSKATR")
                SetAttribute(*this, IntegerValue(text, 2));
            else if (tag == "CFG_SSTKID")
                sharedStackId = text;
            else if (tag == "CFG_USESSTK")
                useSharedStack = BooleanValue(text, false);
            else if (tag == "CFG_TSK_USEPRIV")
                usePrivilege = BooleanValue(text, false);
            else if (tag == "CFG_TSK_PRIVSEC")
                privilegedSection = text;
            else if (tag == "CFG_TSKATR_USR")
                userAttribute = IntegerValue(text, 0);
        }
        return true;
    }
    if (!IsUserObject(node))
        return false;
    id = PAVIN::AttributeText(node, "id", "ID_TASK");
    for (const auto& [tag, child] : node) {
        const std::string& text = child.data();
        if (tag == "name")
            function = text;
        else if (tag == "priority")
            priority = IntegerValue(text, 1);
        else if (tag == "extended_info")
            extendedInformation = text;
        else if (tag == "local_stack_size")
            stackSize = IntegerValue(text, 256);
        else if (tag == "attribute")
            SetAttribute(*this, IntegerValue(text, 2));
        else if (tag == "shared_stack") {
            const boost::property_tree::ptree* use = PAVIN::FirstChild(child, "use");
            useSharedStack = use && BooleanValue(use->data(), false);
            if (useSharedStack) {
                const boost::property_tree::ptree* stackId = PAVIN::FirstChild(child, "id");
                sharedStackId = stackId ? stackId->data() : std::string();
            }
        }
    }
    return true;
}

void KERNEL_HOST_CALL CKOVATask::Assign(const CKOVATask& other)
{
    if (this != &other)
        *this = other;
}

} // namespace Kernel::Balvony
