#include "pages/CFsmcView.h"

#include "pages/ChipDocument.h"
#include "pages/PageSheet.h"
#include "platform/CString.h"
#include "resources/ResourceIds.h"
#include "stm32f7/document/CStm32HighMcuDocument.h"
#include "stm32f7/model/CFsmc.h"

IMPLEMENT_DYNCREATE(CFsmcView, GUI::CKOVApFormView)

BEGIN_MESSAGE_MAP(CFsmcView, GUI::CKOVApFormView)
END_MESSAGE_MAP()

CFsmcView::CFsmcView()
    : CKOVApFormView(IDD_FSMC)
{
}

// The sheet's window goes before the pages it holds.
CFsmcView::~CFsmcView() { m_sheet.DestroyWindow(); }

void CFsmcView::OnInitialUpdate()
{
    CKOVApFormView::OnInitialUpdate();
    if (!m_pagesCreated)
        CreateBankPages();
    SetupFromDescription();
    LoadFromConfig();
}

void CFsmcView::CreateBankPages()
{
    auto* document = ChipDocument(*this);
    for (int bank = 0; bank < static_cast<int>(CFsmc::kBankCount); ++bank) {
        m_bankPages.push_back(std::make_unique<CPageFsmcBank>(document, bank));
        m_sheet.AddPage(m_bankPages.back().get());
    }
    CreateSheetOverMarker(m_sheet, *this);
    for (std::size_t tab = 0; tab < m_bankPages.size(); ++tab) {
        CString text;
        text.Format("Bank1-%d", static_cast<int>(tab) + 1);
        if (m_bankPages[tab]->GetSafeHwnd())
            m_bankPages[tab]->SetWindowText(text); // a page's caption is its tab's text
    }
    m_pagesCreated = true;
}

void CFsmcView::LoadFromConfig()
{
    m_sheet.LoadAllPages();
    UpdateEnables();
}

void CFsmcView::SaveToConfig() { m_sheet.SaveAllPages(); }

void CFsmcView::UpdateEnables()
{
    m_sheet.EnableWindow(TRUE);
    m_sheet.EnableAllPages();
}
