// CKOVAPavinElement: a node of the description tree. It owns its children, each filed under the
// key it had when it was added (a key at most once, compared byte for byte), and may carry a
// value text. The type queries tell the general kinds apart; the chip-specific kinds below them
// are reached with dynamic_cast.
#pragma once

#include <boost/property_tree/ptree_fwd.hpp>

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>

namespace PAVIN {

class CKOVAPavinCategory;
class CKOVAPavinCheckBox;
class CKOVAPavinComboBox;
class CKOVAPavinOther;
class CKOVAPavinParameter;
class CKOVAPavinRadioButton;
class CKOVAPavinRange;
class CKOVAPavinSettings;
class CKOVAPavinSpinBox;
class CKOVAPavinTextBox;

class CKOVAPavinElement {
public:
    CKOVAPavinElement(const CKOVAPavinElement&) = delete;
    CKOVAPavinElement& operator=(const CKOVAPavinElement&) = delete;
    virtual ~CKOVAPavinElement();

    // Each answers the element itself when it is of that class (or derived from it), else null.
    virtual const CKOVAPavinSettings* AsSettings() const;
    virtual const CKOVAPavinCategory* AsCategory() const;
    virtual const CKOVAPavinParameter* AsParameter() const;
    virtual const CKOVAPavinSpinBox* AsSpinBox() const;
    virtual const CKOVAPavinTextBox* AsTextBox() const;
    virtual const CKOVAPavinRadioButton* AsRadioButton() const;
    virtual const CKOVAPavinCheckBox* AsCheckBox() const;
    virtual const CKOVAPavinComboBox* AsComboBox() const;
    virtual const CKOVAPavinRange* AsRange() const;
    virtual const CKOVAPavinOther* AsOther() const;

    // The text under which the element is filed in its parent.
    virtual const std::string& GetKey() const = 0;
    // The element whose Parse made this one; null before Parse; a loaded root is its own parent.
    const CKOVAPavinElement* Parent() const { return m_parent; }
    const std::string& ValueText() const { return m_valueText; }
    const CKOVAPavinElement* Child(const std::string& key) const; // null when no child has the key
    std::size_t ChildCount() const { return m_children.size(); }

    // Deletes every child, each after its own Clear.
    virtual void Clear();
    // Reads the element from its node of the property tree; parent is the element that reads it.
    virtual void Parse(const boost::property_tree::ptree& node, CKOVAPavinElement* parent) = 0;
    // Files the child under the key; false when the key is taken, and the refused child is deleted.
    bool AddChild(const std::string& key, std::unique_ptr<CKOVAPavinElement> child);

protected:
    CKOVAPavinElement() = default;

    void SetParent(CKOVAPavinElement* parent) { m_parent = parent; }
    void SetValueText(std::string text) { m_valueText = std::move(text); }

private:
    CKOVAPavinElement* m_parent = nullptr;
    std::unordered_map<std::string, std::unique_ptr<CKOVAPavinElement>> m_children;
    std::string m_valueText;
};

// The child of the element filed under the key; null when either is absent.
const CKOVAPavinElement* FindChild(const CKOVAPavinElement* element, const std::string& key);

// The child filed under the second key in the child filed under the first key, null when any is
// absent; the pages call it with a category, a parameter symbol and a control name.
const CKOVAPavinElement* FindNestedChild(
    const CKOVAPavinElement* element, const std::string& firstKey, const std::string& secondKey);

// The control description that FindNestedChild finds, when it is of the kind; null when it is absent or
// of another kind.
const CKOVAPavinSpinBox* FindSpinBox(
    const CKOVAPavinElement* element, const std::string& symbol, const std::string& control);
const CKOVAPavinCheckBox* FindCheckBox(
    const CKOVAPavinElement* element, const std::string& symbol, const std::string& control);
const CKOVAPavinRadioButton* FindRadioButton(
    const CKOVAPavinElement* element, const std::string& symbol, const std::string& control);
const CKOVAPavinComboBox* FindComboBox(
    const CKOVAPavinElement* element, const std::string& symbol, const std::string& control);

} // namespace PAVIN
