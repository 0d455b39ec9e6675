// CKOVAPavinSpinBox: the description of an up-down control with its buddy edit: enable state,
// range, position, number base and acceleration steps.
#pragma once

#include "description/CKOVAPavinElement.h"

#include <cstdint>
#include <vector>

namespace PAVIN {

// One acceleration step: after sec seconds the position moves by inc.
struct SpinAccel {
    std::int32_t sec = 1000;
    std::int32_t inc = 1;
};

class CKOVAPavinSpinBox : public CKOVAPavinElement {
public:
    CKOVAPavinSpinBox() = default;

    const CKOVAPavinSpinBox* AsSpinBox() const override { return this; }
    const std::string& GetKey() const override { return m_name; }
    bool Enabled() const { return m_enable; }
    std::int32_t Lower() const { return m_lower; }
    std::int32_t Upper() const { return m_upper; }
    std::int32_t Pos() const { return m_pos; }
    std::int32_t Base() const { return m_base; }
    // At least one step after Parse.
    const std::vector<SpinAccel>& Accel() const { return m_accel; }

    // Attributes name ("SpinBox1"), enable ("true"), lower (0), upper (100), pos (0) and base (10),
    // the numbers whole decimal texts; then one step per child "Accel" (sec 1000, inc 1), or the
    // step (1000, 1) when there is none.
    void Parse(const boost::property_tree::ptree& node, CKOVAPavinElement* parent) override;

private:
    std::string m_name = "SpinBox1";
    bool m_enable = true;
    std::int32_t m_lower = 0;
    std::int32_t m_upper = 100;
    std::int32_t m_pos = 0;
    std::int32_t m_base = 10;
    std::vector<SpinAccel> m_accel;
};

} // namespace PAVIN
