// CTAVMaskedEdit: an edit control that takes only the typed characters of its allowed set and can
// show a tooltip. A page attaches it to a dialog's edit and fills the set before the user types.
#pragma once

#include "platform/CEdit.h"
#include "platform/CString.h"

class CToolTipCtrl;

class CTAVMaskedEdit : public CEdit {
    DECLARE_DYNAMIC(CTAVMaskedEdit)

public:
    CTAVMaskedEdit() = default;
    ~CTAVMaskedEdit() override; // deletes a tooltip that its window's destruction did not

    CToolTipCtrl* Tooltip() const { return m_tooltip; } // null while the control has none

    // Sets the tooltip's text, making and activating the tooltip when needed; null deactivates a
    // tooltip that exists. Throws CInvalidArgException when the control has no window.
    void SetTooltip(LPCTSTR text);

    // Relays the mouse messages to the tooltip when there is one.
    BOOL PreTranslateMessage(MSG* message) override;

    // The characters that typing may insert; an empty set allows every character.
    CString m_allowedCharacters;

protected:
    void OnChar(UINT character, UINT repeatCount, UINT flags);
    void OnDestroy();
    LRESULT OnInitControl(WPARAM size, LPARAM data);
    LRESULT OnUpdateToolTips(WPARAM types, LPARAM);

    DECLARE_MESSAGE_MAP()

private:
    // Beeps and drops a character outside the allowed set, tested after the control's case style.
    void FilterChar(UINT character, UINT repeatCount, UINT flags);

    CToolTipCtrl* m_tooltip = nullptr; // made and deleted through the tooltip manager
};
