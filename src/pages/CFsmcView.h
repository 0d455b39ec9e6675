// CFsmcView: the FSMC page, a form holding a property sheet with one tab per bank of FSMC bank 1.
#pragma once

#include "gui/CKOVApFormView.h"
#include "gui/CKOVApPropertySheet.h"
#include "pages/CPageFsmcBank.h"

#include <memory>
#include <vector>

class CFsmcView : public GUI::CKOVApFormView {
    DECLARE_DYNCREATE(CFsmcView)

public:
    CFsmcView();
    ~CFsmcView() override;

    void OnInitialUpdate() override;
    void SaveToConfig() override; // every bank page that has been shown
    void LoadFromConfig() override;
    void UpdateEnables() override;

    // Creates the four bank pages and the sheet where the template's marker is; once.
    void CreateBankPages();

protected:
    DECLARE_MESSAGE_MAP()

private:
    bool m_pagesCreated = false;
    GUI::CKOVApPropertySheet m_sheet;
    std::vector<std::unique_ptr<CPageFsmcBank>> m_bankPages;
};
