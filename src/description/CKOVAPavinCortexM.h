// CKOVAPavinCortexM: the category of the processor core ("Core"), with its SysTick element.
#pragma once

#include "description/CKOVAPavinCategory.h"

#include <cstdint>

namespace PAVIN {

class CKOVAPavinCortexM : public CKOVAPavinCategory {
public:
    CKOVAPavinCortexM() = default;

    const std::string& CoreName() const { return m_coreName; }
    std::int32_t CoreId() const { return m_coreId; }
    const std::string& Directory() const { return m_directory; }

    // Attributes name, CoreName, CoreID (a whole decimal number, else 0) and Dir. A child "Other"
    // whose name is exactly "Systick" becomes the SysTick element (CKOVAPavinSystick); every other
    // child is read as a category reads it.
    void Parse(const boost::property_tree::ptree& node, CKOVAPavinElement* parent) override;

private:
    std::string m_coreName;
    std::int32_t m_coreId = 0;
    std::string m_directory;
};

} // namespace PAVIN
