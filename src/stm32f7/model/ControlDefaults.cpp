#include "stm32f7/model/ControlDefaults.h"

#include "description/CKOVAPavinCheckBox.h"
#include "description/CKOVAPavinComboBox.h"
#include "description/CKOVAPavinRadioButton.h"
#include "description/CKOVAPavinSpinBox.h"
#include "description/ValueText.h"

std::optional<bool> CheckedState(const PAVIN::CKOVAPavinElement* control)
{
    const PAVIN::CKOVAPavinCheckBox* box = control ? control->AsCheckBox() : nullptr;
    if (!box)
        return std::nullopt;
    return box->Checked();
}

std::optional<std::int32_t> CheckedData(const PAVIN::CKOVAPavinElement* control)
{
    const PAVIN::CKOVAPavinCheckBox* box = control ? control->AsCheckBox() : nullptr;
    if (!box || !box->Checked())
        return std::nullopt;
    return PAVIN::GetElementInt(box);
}

std::optional<std::int32_t> SpinPosition(const PAVIN::CKOVAPavinElement* control)
{
    const PAVIN::CKOVAPavinSpinBox* spin = control ? control->AsSpinBox() : nullptr;
    if (!spin)
        return std::nullopt;
    return spin->Pos();
}

std::optional<std::int32_t> SelectedItemData(const PAVIN::CKOVAPavinElement* control)
{
    const PAVIN::CKOVAPavinComboBox* combo = control ? control->AsComboBox() : nullptr;
    if (!combo)
        return std::nullopt;
    const std::int32_t index = combo->SelectedIndex();
    if (index < 0 || static_cast<std::size_t>(index) >= combo->Items().size())
        return std::nullopt;
    return PAVIN::GetItemInt(combo->Items()[static_cast<std::size_t>(index)]);
}

std::int32_t RadioGroupValue(const PAVIN::CKOVAPavinElement* parameter, std::initializer_list<const char*> radios)
{
    std::int32_t value = 0;
    for (const char* name : radios) {
        const PAVIN::CKOVAPavinElement* child = PAVIN::FindChild(parameter, name);
        const PAVIN::CKOVAPavinRadioButton* radio = child ? child->AsRadioButton() : nullptr;
        if (radio && radio->Checked())
            value = PAVIN::GetElementInt(radio);
    }
    return value;
}
