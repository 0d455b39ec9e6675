// CKOVAPavinUartCommon: the category of what all USART channels share ("USART-COMMON"): the
// common driver. It has no child elements.
#pragma once

#include "description/CKOVADeviceDriver.h"
#include "description/CKOVAPavinDevice.h"

#include <string>

namespace PAVIN {

class CKOVAPavinUartCommon : public CKOVAPavinDevice<CPU::CKOVADeviceDriver> {
public:
    CKOVAPavinUartCommon() = default;

protected:
    // A "Driver" child replaces the driver; every other child is ignored.
    bool ReadOwnChild(const std::string& tag, const boost::property_tree::ptree& node) override;
};

} // namespace PAVIN
