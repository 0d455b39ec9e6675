// CKOVAPavinUartCommon: the category of what all USART channels share ("USART-COMMON"): the
// common driver. It has no child elements.
#pragma once

#include "description/CKOVADeviceDriver.h"
#include "description/CKOVAPavinCategory.h"

namespace PAVIN {

class CKOVAPavinUartCommon : public CKOVAPavinCategory {
public:
    CKOVAPavinUartCommon() = default;

    const CPU::CKOVADeviceDriver& Driver() const { return m_driver; }

    // Empties the driver, then deletes the children; the name stays.
    void Clear() override;
    // A "Driver" child replaces the driver; every other child is ignored.
    void Parse(const boost::property_tree::ptree& node, CKOVAPavinElement* parent) override;

private:
    CPU::CKOVADeviceDriver m_driver;
};

} // namespace PAVIN
