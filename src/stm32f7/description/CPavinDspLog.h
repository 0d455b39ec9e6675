// CPavinDspLog: the category of the dispatch trace ("DSPLOG") with the interrupt handlers of the
// timers the trace can use and its driver.
#pragma once

#include "description/CKOVADeviceDriver.h"
#include "description/CKOVANonKnlIsr.h"
#include "description/CKOVAPavinCategory.h"

#include <vector>

namespace PAVIN {

class CPavinDspLog : public CKOVAPavinCategory {
public:
    CPavinDspLog() = default;

    const std::vector<Kernel::Balvony::CKOVANonKnlIsr>& NonKnlIsrs() const { return m_nonKnlIsrs; }
    const CPU::CKOVADeviceDriver& Driver() const { return m_driver; }

    // Empties the list and the driver, then deletes the children; the name stays.
    void Clear() override;
    // Each "NonKnlIsr" child appends a record; "Driver" replaces the driver; other children are
    // read as a category reads them.
    void Parse(const boost::property_tree::ptree& node, CKOVAPavinElement* parent) override;

private:
    std::vector<Kernel::Balvony::CKOVANonKnlIsr> m_nonKnlIsrs;
    CPU::CKOVADeviceDriver m_driver;
};

} // namespace PAVIN
