#include "pages/PageControls.h"

#include "description/CKOVAPavinComboBox.h"
#include "description/ValueText.h"
#include "platform/CComboBox.h"

#include <sstream>

std::string TrimmedText(const CWnd& control)
{
    CString text;
    control.GetWindowText(text);
    return std::string(PAVIN::TrimWhiteSpace(text.Str()));
}

// The description's reader of decimal numbers reads them as a stream does, without making a stream: the
// clock page reads eight numbers at every keystroke.
std::int32_t ReadInt(const CWnd& control) { return PAVIN::ParseIntRadix(TrimmedText(control), 10); }

std::uint32_t ReadUnsigned(const CWnd& control)
{
    // The value the extraction leaves, also when it fails: the largest for a number past 32 bits.
    std::istringstream stream(TrimmedText(control));
    std::uint32_t value = 0;
    stream >> value;
    return value;
}

std::int32_t ReadSelectedText(const CComboBox& combo)
{
    int selection = combo.GetCurSel();
    if (selection < 0)
        return 0;
    CString text;
    combo.GetLBText(selection, text);
    return PAVIN::ParseIntRadix(text.Str(), 10);
}

void SelectByData(CComboBox& combo, const PAVIN::CKOVAPavinComboBox* description, std::uint32_t value)
{
    std::size_t found = description ? description->FindItemByData(value) : 0;
    if (!description || found >= description->Items().size())
        found = 0;
    combo.SetCurSel(static_cast<int>(found));
}

bool SelectIfData(CComboBox& combo, const PAVIN::CKOVAPavinComboBox* description, std::int32_t value)
{
    if (!description)
        return false;
    const std::size_t found = description->FindItemByData(static_cast<std::uint32_t>(value));
    if (found >= description->Items().size())
        return false;
    combo.SetCurSel(static_cast<int>(found));
    return true;
}

std::optional<std::int32_t> SelectedValue(const CComboBox& combo, const PAVIN::CKOVAPavinComboBox* description)
{
    int selection = combo.GetCurSel();
    if (!description || selection < 0 || static_cast<std::size_t>(selection) >= description->Items().size())
        return std::nullopt;
    return PAVIN::GetItemInt(description->Items()[static_cast<std::size_t>(selection)]);
}
