// CKOVAPavinTextBox: the description of an edit box: its initial enable state and text.
#pragma once

#include "description/CKOVAPavinElement.h"

namespace PAVIN {

class CKOVAPavinTextBox : public CKOVAPavinElement {
public:
    CKOVAPavinTextBox() = default;

    const CKOVAPavinTextBox* AsTextBox() const override { return this; }
    const std::string& GetKey() const override { return m_name; }
    bool Enabled() const { return m_enable; }
    const std::string& Text() const { return m_text; }

    // Attributes name ("TextBox1"), enable ("true") and text; each absent one takes its default.
    void Parse(const boost::property_tree::ptree& node, CKOVAPavinElement* parent) override;

private:
    std::string m_name = "TextBox1";
    bool m_enable = true;
    std::string m_text;
};

} // namespace PAVIN
