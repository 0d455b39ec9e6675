// CKOVAPavinRadioButton: the description of a radio button: its initial enable and check states
// and, as the value text, the data value the button stands for when checked.
#pragma once

#include "description/CKOVAPavinElement.h"

namespace PAVIN {

class CKOVAPavinRadioButton : public CKOVAPavinElement {
public:
    CKOVAPavinRadioButton() = default;

    const CKOVAPavinRadioButton* AsRadioButton() const override { return this; }
    const std::string& GetKey() const override { return m_name; }
    bool Enabled() const { return m_enable; }
    const std::string& Text() const { return m_text; }
    bool Checked() const { return m_checked; }

    // Attributes name ("Radio1"), enable ("true"), text, checked ("false") and data (empty, the
    // value text); each absent one takes its default.
    void Parse(const boost::property_tree::ptree& node, CKOVAPavinElement* parent) override;

private:
    std::string m_name = "Radio1";
    bool m_enable = true;
    std::string m_text;
    bool m_checked = false;
};

} // namespace PAVIN
