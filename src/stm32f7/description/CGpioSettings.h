// CGpioSettings: the GPIO description of the chip's package: the pin mode and speed choices and
// one category per port ("GPIOA" ...) with the reset words and each pin's alternate functions.
#pragma once

#include "description/CKOVAPavinSettings.h"

class CGpioSettings : public PAVIN::CKOVAPavinSettings {
public:
    CGpioSettings() = default;

    const PAVIN::CKOVAPavinElement* GetPinMode() const; // "PinMode", of any class; null when absent
    const PAVIN::CKOVAPavinElement* GetPinSpeed() const; // "PinSpeed", likewise
    // The element of port 0 to 10 ("GPIOA" to "GPIOK"); null when absent or out of range.
    const PAVIN::CKOVAPavinElement* GetPort(int portIndex) const;

    // Every child of "Configurations" is made by the element factory; a failure ends the read,
    // keeping what was filed.
    void Parse(const boost::property_tree::ptree& node, PAVIN::CKOVAPavinElement* parent) override;
};
