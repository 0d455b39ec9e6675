// GUI::CKOVApPropertyPage: base of the property pages inside the pages' property sheets.
#pragma once

#include "platform/CPropertySheet.h"

namespace GUI {

class CKOVApPropertyPage : public CMFCPropertyPage {
    DECLARE_DYNAMIC(CKOVApPropertyPage)

public:
    bool IsInitialized() const { return m_initialized; }
    bool IsEnabled() const { return m_enabled; }

    virtual void SaveToConfig();
    virtual void LoadFromConfig();
    virtual void SetupFromDescription();
    virtual void UpdateEnables();
    // Stores the flag and enables or disables the page's controls with it.
    virtual void SetEnabled(BOOL enabled);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;

protected:
    explicit CKOVApPropertyPage(UINT templateId);

    // Enables or disables the page's direct child windows; nothing before the page window exists.
    void EnableChildren(BOOL enable);

private:
    bool m_initialized = false;
    bool m_enabled = true; // a page shows its controls usable until told otherwise
};

} // namespace GUI
