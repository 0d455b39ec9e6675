// How the pages read their controls and select combo items by the description's data values.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

class CComboBox;
class CWnd;

namespace PAVIN {
class CKOVAPavinComboBox;
}

// The window text without the white space around it; empty for a control without a window.
std::string TrimmedText(const CWnd& control);
// The trimmed text read as a signed 32-bit decimal number; 0 when it holds none.
std::int32_t ReadInt(const CWnd& control);
// The trimmed text read as a stream extraction reads an unsigned 32-bit decimal number: 4294967295 for a
// number past 32 bits, a negative one taken modulo 2^32, 0 when it holds none.
std::uint32_t ReadUnsigned(const CWnd& control);
// The text of the combo's selected item read as a signed 32-bit decimal number; 0 without a
// selection or a number.
std::int32_t ReadSelectedText(const CComboBox& combo);
// Selects the item of the description whose data is the value, by its position in the list (not
// by its text, which may begin another item's text); the first item when none has the value or
// there is no description. The parent is not notified.
void SelectByData(CComboBox& combo, const PAVIN::CKOVAPavinComboBox* description, std::uint32_t value);
// Selects the description's first item whose data is the value, by its position; when none has
// it (or there is no description) the selection stays. False then.
bool SelectIfData(CComboBox& combo, const PAVIN::CKOVAPavinComboBox* description, std::int32_t value);
// The data value of the description's item at the combo's selection; empty without a description,
// a selection, or an item at that position.
std::optional<std::int32_t> SelectedValue(const CComboBox& combo, const PAVIN::CKOVAPavinComboBox* description);
