// CKOVAPavinCheckBox: the description of a check box: its initial enable and check states and,
// as the value text, the data value the box stands for when checked.
#pragma once

#include "description/CKOVAPavinElement.h"

namespace PAVIN {

class CKOVAPavinCheckBox : public CKOVAPavinElement {
public:
    CKOVAPavinCheckBox() = default;

    const CKOVAPavinCheckBox* AsCheckBox() const override { return this; }
    const std::string& GetKey() const override { return m_name; }
    bool Enabled() const { return m_enable; }
    const std::string& Text() const { return m_text; }
    bool Checked() const { return m_checked; }

    // Attributes name ("CheckBox1"), enable ("true"), text, checked ("false") and data ("0", the
    // value text); each absent one takes its default.
    void Parse(const boost::property_tree::ptree& node, CKOVAPavinElement* parent) override;

private:
    std::string m_name = "CheckBox1";
    bool m_enable = true;
    std::string m_text;
    bool m_checked = false;
};

} // namespace PAVIN
