#include "platform/CView.h"

#include "platform/CFrameWnd.h"

IMPLEMENT_DYNAMIC(CView, CWnd)

void CView::OnInitialUpdate() { }

void CView::OnActivateView(BOOL, CView*, CView*) { }

void CView::OnActivateFrame(UINT, CFrameWnd*) { }

BOOL CView::PreCreateWindow(CREATESTRUCT& cs) { return CWnd::PreCreateWindow(cs); }

void CView::PostNcDestroy() { delete this; }

IMPLEMENT_DYNAMIC(CFormView, CView)

CFormView::CFormView(UINT templateId)
    : m_templateId(templateId)
{
}

void CFormView::OnInitialUpdate() { CView::OnInitialUpdate(); }

BOOL CFormView::PreTranslateMessage(MSG* message) { return CView::PreTranslateMessage(message); }
