// CDspLogSettings: the dispatch-trace description ("DispatchTrace.pavin"): the category "DSPLOG"
// with the trace timers' handlers, the driver, the page's parameters and the buffer sizes.
#pragma once

#include "description/CKOVADeviceDriver.h"
#include "description/CKOVANonKnlIsr.h"
#include "description/CKOVAPavinSettings.h"

#include <cstdint>
#include <string>
#include <vector>

class CDspLogSettings : public PAVIN::CKOVAPavinSettings {
public:
    CDspLogSettings() = default;

    // Copies from the trace element "DSPLOG"; empty when there is no trace element of that name.
    CPU::CKOVADeviceDriver GetDriver() const;
    std::vector<Kernel::Balvony::CKOVANonKnlIsr> GetNonKnlIsrList() const;
    // The value text of the child of "DSPLOG" filed under the name, read as a number; 0 when
    // either is absent or the child has elements of its own.
    std::int32_t GetValue(const std::string& name) const;

    // A "Category" whose name begins with "DSPLOG" becomes a trace element, every other child is
    // made by the element factory; a failure ends the read, keeping what was filed.
    void Parse(const boost::property_tree::ptree& node, PAVIN::CKOVAPavinElement* parent) override;
};
