#include "description/CKOVAPavinElement.h"

namespace PAVIN {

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

} // namespace PAVIN
