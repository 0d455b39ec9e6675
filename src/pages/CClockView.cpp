#include "pages/CClockView.h"

#include "pages/ChipDocument.h"
#include "pages/PageSheet.h"
#include "resources/ResourceIds.h"
#include "stm32f7/document/CStm32HighMcuDocument.h"

IMPLEMENT_DYNCREATE(CClockView, GUI::CKOVApFormView)

BEGIN_MESSAGE_MAP(CClockView, GUI::CKOVApFormView)
ON_WM_DESTROY()
END_MESSAGE_MAP()

CClockView::CClockView()
    : CKOVApFormView(IDD_CLOCK)
{
}

// The sheet's window goes before the page it holds.
CClockView::~CClockView() { m_sheet.DestroyWindow(); }

void CClockView::OnInitialUpdate()
{
    CKOVApFormView::OnInitialUpdate();
    if (!m_sheetCreated)
        CreateSheet();
    SetupFromDescription();
    LoadFromConfig();
}

void CClockView::CreateSheet()
{
    // The page finds its description through the view's document, which it has before its window.
    m_page.SetDocument(ChipDocument(*this));
    m_sheet.AddPage(&m_page);
    CreateSheetOverMarker(m_sheet, *this);
    m_sheetCreated = true;
}

void CClockView::SetupFromDescription() { CalculateStoredClock(); }

void CClockView::OnActivateView(BOOL activate, CView* activateView, CView* deactiveView)
{
    if (!activate && deactiveView == this)
        CalculateStoredClock();
    CKOVApFormView::OnActivateView(activate, activateView, deactiveView);
}

void CClockView::OnDestroy()
{
    CalculateStoredClock();
    CKOVApFormView::OnDestroy();
}

void CClockView::CalculateStoredClock()
{
    if (auto* document = ChipDocument(*this))
        document->Configs().clock.Calculate();
}

void CClockView::LoadFromConfig()
{
    m_sheet.LoadAllPages();
    UpdateEnables();
}

void CClockView::SaveToConfig() { m_sheet.SaveAllPages(); }

void CClockView::UpdateEnables()
{
    m_sheet.EnableWindow(TRUE);
    m_sheet.EnableAllPages();
}
