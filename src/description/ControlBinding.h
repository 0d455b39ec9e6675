// Applying control descriptions to dialog controls. The functions drive the controls as their owners
// would and keep nothing; a null control is left alone.
#pragma once

class CButton;
class CComboBox;
class CEdit;
class CSpinButtonCtrl;

namespace PAVIN {

class CKOVAPavinCheckBox;
class CKOVAPavinComboBox;
class CKOVAPavinRadioButton;
class CKOVAPavinSpinBox;

// Whether each combo-box entry gets its item's data value as item data.
enum class ItemData { Without, With };

// Enables or disables the button, then sets its check state.
void BindCheckBox(CButton* button, const CKOVAPavinCheckBox& description);
// The same for a radio button's description.
void BindCheckBox(CButton* button, const CKOVAPavinRadioButton& description);

// Enables or disables the combo box, fills it with the items in order and, when it then has
// items, selects the description's selected index (an index outside the list selects nothing).
void BindComboBox(CComboBox* combo, const CKOVAPavinComboBox& description, ItemData itemData);

// Sets the up-down control's range, acceleration, base and position and enables or disables it;
// then shows the position in the buddy edit, limits the edit to 10 characters and enables or
// disables it.
void BindSpinBox(CSpinButtonCtrl* spin, const CKOVAPavinSpinBox& description, CEdit* buddy);

// Rewrites the edit's text as a valid position: trimmed, without leading zeros, read as a signed
// decimal (0 for more than 10 characters or no number), clamped to the range, then rounded up to a
// multiple of the first step's increment (which may pass the upper limit). Nothing happens for an
// edit without a window.
void NormalizeSpinText(CEdit* edit, const CKOVAPavinSpinBox& description);

} // namespace PAVIN
