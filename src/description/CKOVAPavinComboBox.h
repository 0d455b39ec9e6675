// CKOVAPavinComboBox: the description of a combo box: its initial enable state and selection and
// its items, each a display text and a data text.
#pragma once

#include "description/CKOVAPavinElement.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace PAVIN {

struct ComboItem {
    std::string text; // in code page 932
    std::string data; // a number by the rule of ValueText.h
};

class CKOVAPavinComboBox : public CKOVAPavinElement {
public:
    CKOVAPavinComboBox() = default;

    const CKOVAPavinComboBox* AsComboBox() const override { return this; }
    const std::string& GetKey() const override { return m_name; }
    bool Enabled() const { return m_enable; }
    std::int32_t SelectedIndex() const { return m_selectedIndex; }
    // At least one item after Parse.
    const std::vector<ComboItem>& Items() const { return m_items; }
    // The position of the first item whose data reads as the value (as ItemDataValue reads it, the
    // item data the bound combo box holds); Items().size() when none does.
    std::size_t FindItemByData(std::uint32_t value) const;

    // Attributes name ("ComboBox1"), enable ("true") and selectedindex (0); then one item per
    // child "Item" (attributes text, converted from UTF-8, and data, "0" when absent), or one item
    // with an empty text and the data "0" when there is none.
    void Parse(const boost::property_tree::ptree& node, CKOVAPavinElement* parent) override;

private:
    std::string m_name = "ComboBox1";
    bool m_enable = true;
    std::int32_t m_selectedIndex = 0;
    std::vector<ComboItem> m_items;
};

} // namespace PAVIN
