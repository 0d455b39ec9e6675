// CClockView: the clock page, a form that holds a property sheet with the clock-tree page.
#pragma once

#include "gui/CKOVApFormView.h"
#include "gui/CKOVApPropertySheet.h"
#include "pages/CPageClockSystem.h"

class CClockView : public GUI::CKOVApFormView {
    DECLARE_DYNCREATE(CClockView)

public:
    CClockView();
    ~CClockView() override;

    void OnInitialUpdate() override;
    void SaveToConfig() override;
    void LoadFromConfig() override;
    // Recomputes the clock model from its own settings; the page binds the description itself.
    void SetupFromDescription() override;
    void UpdateEnables() override;

    // Creates the sheet with its page where the template's marker is; once.
    void CreateSheet();

    // The page writes its frequencies into the model as the user edits; once it is left, or goes, the model
    // holds those of its stored settings again, so that an edit not stored leaves nothing behind.
    void OnActivateView(BOOL activate, CView* activateView, CView* deactiveView) override;

protected:
    void OnDestroy();

    DECLARE_MESSAGE_MAP()

private:
    void CalculateStoredClock();

    bool m_sheetCreated = false;
    GUI::CKOVApPropertySheet m_sheet;
    CPageClockSystem m_page;
};
