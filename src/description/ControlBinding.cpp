#include "description/ControlBinding.h"

#include "description/CKOVAPavinCheckBox.h"
#include "description/CKOVAPavinComboBox.h"
#include "description/CKOVAPavinRadioButton.h"
#include "description/CKOVAPavinSpinBox.h"
#include "description/ValueText.h"
#include "platform/CButton.h"
#include "platform/CComboBox.h"
#include "platform/CEdit.h"
#include "platform/CSpinButtonCtrl.h"

#include <cstdint>
#include <string>
#include <vector>

namespace PAVIN {

namespace {

    constexpr UINT kSpinTextLimit = 10;

} // namespace

void BindCheckBox(CButton* button, const CKOVAPavinCheckBox& description)
{
    if (!button)
        return;
    button->EnableWindow(description.Enabled() ? TRUE : FALSE);
    button->SetCheck(description.Checked() ? BST_CHECKED : BST_UNCHECKED);
}

void BindCheckBox(CButton* button, const CKOVAPavinRadioButton& description)
{
    if (!button)
        return;
    button->EnableWindow(description.Enabled() ? TRUE : FALSE);
    button->SetCheck(description.Checked() ? BST_CHECKED : BST_UNCHECKED);
}

void BindComboBox(CComboBox* combo, const CKOVAPavinComboBox& description, ItemData itemData)
{
    if (!combo)
        return;
    combo->EnableWindow(description.Enabled() ? TRUE : FALSE);
    combo->ResetContent();
    for (const ComboItem& item : description.Items()) {
        int index = combo->AddString(item.text.c_str());
        // A sorted combo box files the item where it belongs, so the data goes where the add put it.
        if (itemData == ItemData::With && index >= 0)
            combo->SetItemData(index, ItemDataValue(item));
    }
    if (combo->GetCount() > 0)
        combo->SetCurSel(description.SelectedIndex());
}

void BindSpinBox(CSpinButtonCtrl* spin, const CKOVAPavinSpinBox& description, CEdit* buddy)
{
    BOOL enable = description.Enabled() ? TRUE : FALSE;
    if (spin) {
        spin->SetRange32(description.Lower(), description.Upper());
        std::vector<UDACCEL> table;
        for (const SpinAccel& step : description.Accel())
            table.push_back({ static_cast<UINT>(step.sec), static_cast<UINT>(step.inc) });
        spin->SetAccel(static_cast<int>(table.size()), table.data());
        spin->SetBase(description.Base());
        spin->SetPos32(description.Pos());
        spin->EnableWindow(enable);
    }
    if (buddy) {
        buddy->SetWindowText(std::to_string(description.Pos()).c_str()); // signed, so the pages read it back
        buddy->SetLimitText(kSpinTextLimit);
        buddy->EnableWindow(enable);
    }
}

void NormalizeSpinText(CEdit* edit, const CKOVAPavinSpinBox& description)
{
    if (!edit || !IsWindow(edit->GetSafeHwnd()))
        return;
    CString text;
    edit->GetWindowText(text);
    std::string_view digits = TrimWhiteSpace(text.Str());
    while (!digits.empty() && digits.front() == '0')
        digits.remove_prefix(1);
    if (digits.size() > kSpinTextLimit)
        digits = "0";
    // 64 bits, so that rounding up near the limits of 32 bits neither overflows nor traps.
    std::int64_t value = ParseIntRadix(digits, 10);
    if (value < description.Lower())
        value = description.Lower();
    else if (value > description.Upper())
        value = description.Upper();
    if (!description.Accel().empty()) {
        std::int64_t increment = description.Accel().front().inc;
        if (increment != 0 && value % increment != 0)
            value += increment - value % increment;
    }
    edit->SetWindowText(std::to_string(value).c_str());
}

} // namespace PAVIN
