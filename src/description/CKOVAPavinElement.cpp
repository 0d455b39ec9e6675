#include "description/CKOVAPavinElement.h"

namespace PAVIN {

namespace {

    template <typename Kind>
    const Kind* FindNestedKind(const CKOVAPavinElement* element, const std::string& symbol, const std::string& control,
        const Kind* (CKOVAPavinElement::*as)() const)
    {
        const CKOVAPavinElement* found = FindNestedChild(element, symbol, control);
        return found ? (found->*as)() : nullptr;
    }

} // namespace

CKOVAPavinElement::~CKOVAPavinElement() { CKOVAPavinElement::Clear(); }

const CKOVAPavinSettings* CKOVAPavinElement::AsSettings() const { return nullptr; }

const CKOVAPavinCategory* CKOVAPavinElement::AsCategory() const { return nullptr; }

const CKOVAPavinParameter* CKOVAPavinElement::AsParameter() const { return nullptr; }

const CKOVAPavinSpinBox* CKOVAPavinElement::AsSpinBox() const { return nullptr; }

const CKOVAPavinTextBox* CKOVAPavinElement::AsTextBox() const { return nullptr; }

const CKOVAPavinRadioButton* CKOVAPavinElement::AsRadioButton() const { return nullptr; }

const CKOVAPavinCheckBox* CKOVAPavinElement::AsCheckBox() const { return nullptr; }

const CKOVAPavinComboBox* CKOVAPavinElement::AsComboBox() const { return nullptr; }

const CKOVAPavinRange* CKOVAPavinElement::AsRange() const { return nullptr; }

const CKOVAPavinOther* CKOVAPavinElement::AsOther() const { return nullptr; }

const CKOVAPavinElement* CKOVAPavinElement::Child(const std::string& key) const
{
    auto found = m_children.find(key);
    return found == m_children.end() ? nullptr : found->second.get();
}

void CKOVAPavinElement::Clear()
{
    for (auto& child : m_children)
        child.second->Clear();
    m_children.clear();
}

bool CKOVAPavinElement::AddChild(const std::string& key, std::unique_ptr<CKOVAPavinElement> child)
{
    if (!child)
        return false;
    return m_children.try_emplace(key, std::move(child)).second;
}

const CKOVAPavinElement* FindChild(const CKOVAPavinElement* element, const std::string& key)
{
    return element ? element->Child(key) : nullptr;
}

const CKOVAPavinElement* FindNestedChild(
    const CKOVAPavinElement* element, const std::string& firstKey, const std::string& secondKey)
{
    return FindChild(FindChild(element, firstKey), secondKey);
}

const CKOVAPavinSpinBox* FindSpinBox(
    const CKOVAPavinElement* element, const std::string& symbol, const std::string& control)
{
    return FindNestedKind(element, symbol, control, &CKOVAPavinElement::AsSpinBox);
}

const CKOVAPavinCheckBox* FindCheckBox(
    const CKOVAPavinElement* element, const std::string& symbol, const std::string& control)
{
    return FindNestedKind(element, symbol, control, &CKOVAPavinElement::AsCheckBox);
}

const CKOVAPavinRadioButton* FindRadioButton(
    const CKOVAPavinElement* element, const std::string& symbol, const std::string& control)
{
    return FindNestedKind(element, symbol, control, &CKOVAPavinElement::AsRadioButton);
}

const CKOVAPavinComboBox* FindComboBox(
    const CKOVAPavinElement* element, const std::string& symbol, const std::string& control)
{
    return FindNestedKind(element, symbol, control, &CKOVAPavinElement::AsComboBox);
}

} // namespace PAVIN
