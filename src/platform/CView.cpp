#include "platform/CView.h"

#include "platform/CFrameWnd.h"
#include "platform/ResourceModule.h"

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

void CFormView::OnInitialUpdate()
{
    UpdateData(FALSE);
    CView::OnInitialUpdate();
}

BOOL CFormView::OnCreate(CCreateContext* context)
{
    if (const DialogTemplate* form = AfxFindDialogTemplate(m_templateId))
        CreateTemplateControls(m_hWnd, *form);
    return CView::OnCreate(context);
}

BOOL CFormView::PreTranslateMessage(MSG* message) { return CView::PreTranslateMessage(message); }
