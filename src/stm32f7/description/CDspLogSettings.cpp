#include "stm32f7/description/CDspLogSettings.h"

#include "description/ValueText.h"
#include "stm32f7/description/CPavinDspLog.h"
#include "stm32f7/description/ConfigurationsReading.h"

#include <boost/property_tree/ptree.hpp>

namespace {

std::unique_ptr<PAVIN::CKOVAPavinElement> DspLogCategoryClass(const std::string& name)
{
    return PAVIN::StartsWith(name, "DSPLOG") ? std::make_unique<PAVIN::CPavinDspLog>() : nullptr;
}

const PAVIN::CPavinDspLog* FindDspLog(const CDspLogSettings& settings)
{
    return PAVIN::FindChildOfClass<PAVIN::CPavinDspLog>(&settings, "DSPLOG");
}

} // namespace

CPU::CKOVADeviceDriver CDspLogSettings::GetDriver() const
{
    return PAVIN::CopyOrEmpty(FindDspLog(*this), &PAVIN::CPavinDspLog::Driver);
}

std::vector<Kernel::Balvony::CKOVANonKnlIsr> CDspLogSettings::GetNonKnlIsrList() const
{
    return PAVIN::CopyOrEmpty(FindDspLog(*this), &PAVIN::CPavinDspLog::NonKnlIsrs);
}

std::int32_t CDspLogSettings::GetValue(const std::string& name) const
{
    const PAVIN::CKOVAPavinElement* value = PAVIN::FindNestedChild(this, "DSPLOG", name);
    return value && value->ChildCount() == 0 ? PAVIN::GetElementLong(value) : 0;
}

void CDspLogSettings::Parse(const boost::property_tree::ptree& node, PAVIN::CKOVAPavinElement* parent)
{
    CKOVAPavinSettings::Parse(node, parent);
    try {
        PAVIN::ReadConfigurations(*this, node, DspLogCategoryClass);
    } catch (...) { // a failed read keeps the elements filed so far
    }
}
