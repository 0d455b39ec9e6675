#include "description/CKOVAIsr.h"

#include "description/KernelObjectReading.h"
#include "description/XmlNode.h"
#include "hostapi/KernelObjectImage.h"

#include <boost/property_tree/ptree.hpp>

#include <cstddef>

namespace Kernel::Balvony {

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof" // the layout is the compiler's, checked here
static_assert(offsetof(CKOVAIsr, id) == Image::Offset(Image::kId));
static_assert(offsetof(CKOVAIsr, attribute) == Image::Offset(Image::Isr::kAttribute));
static_assert(offsetof(CKOVAIsr, userAttribute) == Image::Offset(Image::Isr::kUserAttribute));
static_assert(offsetof(CKOVAIsr, extendedInformation) == Image::Offset(Image::Isr::kExtendedInformation));
static_assert(offsetof(CKOVAIsr, interruptNumber) == Image::Offset(Image::Isr::kInterruptNumber));
#pragma GCC diagnostic pop
#if defined(__i386__)
static_assert(sizeof(CKOVAIsr) == Image::Isr::kSize);
#endif

namespace {

    // A node that is no user object counts only as one of the system SysTick handlers.
    bool ReadSystemSystick(CKOVAIsr& isr, const boost::property_tree::ptree& node)
    {
        const boost::property_tree::ptree* routine = PAVIN::FirstChild(node, "service_routine");
        std::string handler = routine ? routine->data() : "isr_func";
        if (handler != "_ddr_m3_systick" && handler != "_ddr_m4_systick")
            return false;
        const boost::property_tree::ptree* information = PAVIN::FirstChild(node, "extended_info");
        isr.id = "_ddr_m_systick";
        isr.interruptNumber = IntegerChild(node, "interrupt_number", 16);
        isr.extendedInformation = information ? information->data() : std::string();
        isr.externalUse = true;
        return true;
    }

} // namespace

void KERNEL_HOST_CALL CKOVAIsr::Reset() { *this = CKOVAIsr(); }

bool KERNEL_HOST_CALL CKOVAIsr::Read(const boost::property_tree::ptree& node, KernelObjectForm form)
{
    CKOVAKernelObjBase::Read(node, form);
    if (form == KernelObjectForm::Description) {
        for (const auto& [tag, child] : node) {
            const std::string& text = child.data();
            if (tag == "CFG_ISRINTNO")
                interruptNumber = IntegerValue(text, 16);
            else if (tag == "CFG_ISR")
                id = text;
            else if (tag == "CFG_ISREXINF")
                extendedInformation = text;
            else if (tag == "CFG_ISRATR")
                attribute = IntegerValue(text, 0);
            else if (tag == "CFG_ISRATR_USR")
                userAttribute = IntegerValue(text, 0);
        }
        return true;
    }
    if (!IsUserObject(node))
        return ReadSystemSystick(*this, node);
    for (const auto& [tag, child] : node) {
        if (tag == "interrupt_number")
            interruptNumber = IntegerValue(child.data(), 16);
        else if (tag == "service_routine")
            id = child.data();
        else if (tag == "extended_info")
            extendedInformation = child.data();
    }
    return true;
}

void KERNEL_HOST_CALL CKOVAIsr::Assign(const CKOVAIsr& other)
{
    if (this != &other)
        *this = other;
}

} // namespace Kernel::Balvony
