#include "stm32f7/description/CEtherSettings.h"

#include "description/CKOVAPavinEther.h"
#include "stm32f7/description/ConfigurationsReading.h"

#include <boost/property_tree/ptree.hpp>

#include <string>

namespace {

std::unique_ptr<PAVIN::CKOVAPavinElement> EtherCategoryClass(const std::string& name)
{
    return PAVIN::StartsWith(name, "Ethernet") ? std::make_unique<PAVIN::CKOVAPavinEther>() : nullptr;
}

const PAVIN::CKOVAPavinEther* FindChannel(const CEtherSettings& settings, int channel)
{
    return PAVIN::FindChildOfClass<PAVIN::CKOVAPavinEther>(&settings, "Ethernet" + std::to_string(channel));
}

} // namespace

CPU::CKOVADeviceDriver CEtherSettings::GetDriver(int channel) const
{
    return PAVIN::CopyOrEmpty(FindChannel(*this, channel), &PAVIN::CKOVAPavinEther::Driver);
}

std::vector<Kernel::Balvony::CKOVAIsr> CEtherSettings::GetIsrList(int channel) const
{
    return PAVIN::CopyOrEmpty(FindChannel(*this, channel), &PAVIN::CKOVAPavinEther::Isrs);
}

std::vector<Kernel::Balvony::CKOVATask> CEtherSettings::GetTaskList(int channel) const
{
    return PAVIN::CopyOrEmpty(FindChannel(*this, channel), &PAVIN::CKOVAPavinEther::Tasks);
}

std::vector<Kernel::Balvony::CKOVAEventFlag> CEtherSettings::GetEventFlagList(int channel) const
{
    return PAVIN::CopyOrEmpty(FindChannel(*this, channel), &PAVIN::CKOVAPavinEther::EventFlags);
}

std::vector<Kernel::Balvony::CKOVAMailbox> CEtherSettings::GetMailboxList(int channel) const
{
    return PAVIN::CopyOrEmpty(FindChannel(*this, channel), &PAVIN::CKOVAPavinEther::Mailboxes);
}

void CEtherSettings::Parse(const boost::property_tree::ptree& node, PAVIN::CKOVAPavinElement* parent)
{
    CKOVAPavinSettings::Parse(node, parent);
    try {
        PAVIN::ReadConfigurations(*this, node, EtherCategoryClass);
    } catch (...) { // a failed read keeps the elements filed so far
    }
}
