// GUI::CKOVApPropertySheet: a property sheet used as a child control inside a page; every page
// added to it is a GUI::CKOVApPropertyPage.
#pragma once

#include "platform/CPropertySheet.h"

namespace GUI {

class CKOVApPropertySheet : public CMFCPropertySheet {
    DECLARE_DYNAMIC(CKOVApPropertySheet)

public:
    CKOVApPropertySheet() = default;

    virtual void SaveAllPages();
    virtual void LoadAllPages();
    void EnableAllPages();

    BOOL PreTranslateMessage(MSG* message) override;

protected:
    void PreSubclassWindow() override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};

} // namespace GUI
