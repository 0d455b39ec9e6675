// CKOVAPavinRange: a numeric range, such as the limits of a clock.
#pragma once

#include "description/CKOVAPavinElement.h"

#include <cstdint>

namespace PAVIN {

class CKOVAPavinRange : public CKOVAPavinElement {
public:
    CKOVAPavinRange() = default;

    const CKOVAPavinRange* AsRange() const override { return this; }
    const std::string& GetKey() const override { return m_name; }
    std::int32_t Lower() const { return m_lower; }
    std::int32_t Upper() const { return m_upper; }

    // Attributes name, lower (0) and upper (0), the numbers whole decimal texts.
    void Parse(const boost::property_tree::ptree& node, CKOVAPavinElement* parent) override;

private:
    std::string m_name;
    std::int32_t m_lower = 0;
    std::int32_t m_upper = 0;
};

} // namespace PAVIN
