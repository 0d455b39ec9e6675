// The initial states of described dialog controls, read as defaults of the device settings. Each
// answers nothing when the control is absent or of another kind, so that the caller keeps its value.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

namespace PAVIN {
class CKOVAPavinElement;
}

// The check box's checked state.
std::optional<bool> CheckedState(const PAVIN::CKOVAPavinElement* control);
// The check box's data value when it is checked; nothing when it is unchecked.
std::optional<std::int32_t> CheckedData(const PAVIN::CKOVAPavinElement* control);
// The spin box's position.
std::optional<std::int32_t> SpinPosition(const PAVIN::CKOVAPavinElement* control);
// The number of the data of the combo box's selected item; nothing when the selection names no item.
std::optional<std::int32_t> SelectedItemData(const PAVIN::CKOVAPavinElement* control);
// 0, replaced in turn by the data value of each named radio button of the parameter that is checked,
// so that the last checked one wins.
std::int32_t RadioGroupValue(const PAVIN::CKOVAPavinElement* parameter, std::initializer_list<const char*> radios);

// Stores the value into the field when there is one.
template <typename Field, typename Value> void TakeValue(Field& field, const std::optional<Value>& value)
{
    if (value)
        field = static_cast<Field>(*value);
}
