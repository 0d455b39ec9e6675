// CEtherSettings: the Ethernet description ("Ethernet.pavin"): one category per channel,
// "Ethernet0" for the first, each with the channel's kernel objects, driver and parameters.
#pragma once

#include "description/CKOVADeviceDriver.h"
#include "description/CKOVAEventFlag.h"
#include "description/CKOVAIsr.h"
#include "description/CKOVAMailbox.h"
#include "description/CKOVAPavinSettings.h"
#include "description/CKOVATask.h"

#include <vector>

class CEtherSettings : public PAVIN::CKOVAPavinSettings {
public:
    CEtherSettings() = default;

    // Copies from the element of the channel ("Ethernet%d" with the index); an empty driver or
    // list when there is no Ethernet element of that name.
    CPU::CKOVADeviceDriver GetDriver(int channel) const;
    std::vector<Kernel::Balvony::CKOVAIsr> GetIsrList(int channel) const;
    std::vector<Kernel::Balvony::CKOVATask> GetTaskList(int channel) const;
    std::vector<Kernel::Balvony::CKOVAEventFlag> GetEventFlagList(int channel) const;
    std::vector<Kernel::Balvony::CKOVAMailbox> GetMailboxList(int channel) const;

    // A "Category" whose name begins with "Ethernet" becomes an Ethernet element, every other
    // child is made by the element factory; a failure ends the read, keeping what was filed.
    void Parse(const boost::property_tree::ptree& node, PAVIN::CKOVAPavinElement* parent) override;
};
