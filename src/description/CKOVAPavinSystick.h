// CKOVAPavinSystick: the SysTick timer of the core category, an "Other" element named "Systick"
// with the timer's interrupt record and driver.
#pragma once

#include "description/CKOVADeviceDriver.h"
#include "description/CKOVAIsr.h"
#include "description/CKOVAPavinOther.h"
#include "description/DeviceParts.h"

namespace PAVIN {

class CKOVAPavinSystick : public CKOVAPavinOther {
public:
    CKOVAPavinSystick() = default;

    const Kernel::Balvony::CKOVAIsr& Isr() const { return m_isr; }
    const CPU::CKOVADeviceDriver& Driver() const { return m_parts.Driver(); }

    // Resets the interrupt record, empties the driver, then deletes the children.
    void Clear() override;
    // The name attribute gives the key. Every "Isr" child is read into the one interrupt record,
    // later values overriding earlier ones; a "Driver" child replaces the driver; other children
    // become elements as in a category.
    void Parse(const boost::property_tree::ptree& node, CKOVAPavinElement* parent) override;

private:
    Kernel::Balvony::CKOVAIsr m_isr;
    DeviceParts<CPU::CKOVADeviceDriver> m_parts;
};

} // namespace PAVIN
