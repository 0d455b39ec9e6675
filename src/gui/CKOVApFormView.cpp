#include "gui/CKOVApFormView.h"

#include "gui/CKOVApFormManager.h"

namespace GUI {

IMPLEMENT_DYNAMIC(CKOVApFormView, CFormView)

BEGIN_MESSAGE_MAP(CKOVApFormView, CFormView)
ON_WM_WINDOWPOSCHANGING()
END_MESSAGE_MAP()

CKOVApFormView::CKOVApFormView(UINT templateId)
    : CFormView(templateId)
{
}

void CKOVApFormView::Attach(const FormContext* context)
{
    if (context)
        m_document = context->document;
}

void CKOVApFormView::SaveToConfig() { }

void CKOVApFormView::LoadFromConfig() { }

void CKOVApFormView::SetupFromDescription() { }

void CKOVApFormView::UpdateEnables() { }

void CKOVApFormView::OnActivateView(BOOL activate, CView* activateView, CView* deactiveView)
{
    CFormView::OnActivateView(activate, activateView, deactiveView);
}

void CKOVApFormView::OnActivateFrame(UINT state, CFrameWnd* frame) { CFormView::OnActivateFrame(state, frame); }

BOOL CKOVApFormView::PreTranslateMessage(MSG* message) { return CFormView::PreTranslateMessage(message); }

BOOL CKOVApFormView::PreCreateWindow(CREATESTRUCT& cs) { return CView::PreCreateWindow(cs); }

BOOL CKOVApFormView::OnCommand(WPARAM wParam, LPARAM lParam) { return CWnd::OnCommand(wParam, lParam); }

void CKOVApFormView::PostNcDestroy()
{
    if (m_formManager)
        m_formManager->RemoveForm(this);
    CView::PostNcDestroy();
}

} // namespace GUI
