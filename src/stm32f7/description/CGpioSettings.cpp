#include "stm32f7/description/CGpioSettings.h"

#include "stm32f7/description/ConfigurationsReading.h"

#include <boost/property_tree/ptree.hpp>

namespace {

constexpr int kPortCount = 11; // ports A to K

std::unique_ptr<PAVIN::CKOVAPavinElement> NoCategoryClass(const std::string&) { return nullptr; }

} // namespace

const PAVIN::CKOVAPavinElement* CGpioSettings::GetPinMode() const { return Child("PinMode"); }

const PAVIN::CKOVAPavinElement* CGpioSettings::GetPinSpeed() const { return Child("PinSpeed"); }

const PAVIN::CKOVAPavinElement* CGpioSettings::GetPort(int portIndex) const
{
    if (portIndex < 0 || portIndex >= kPortCount)
        return nullptr;
    return Child(std::string("GPIO") + static_cast<char>('A' + portIndex));
}

void CGpioSettings::Parse(const boost::property_tree::ptree& node, PAVIN::CKOVAPavinElement* parent)
{
    CKOVAPavinSettings::Parse(node, parent);
    try {
        PAVIN::ReadConfigurations(*this, node, NoCategoryClass);
    } catch (...) { // a failed read keeps the elements filed so far
    }
}
