// CView and CFormView: child windows inside a frame; a view deletes itself when its window goes.
#pragma once

#include "platform/CWnd.h"

class CFrameWnd;
class CView;

struct CCreateContext {
    const CRuntimeClass* m_pNewViewClass = nullptr;
    void* m_pCurrentDoc = nullptr;
    void* m_pNewDocTemplate = nullptr;
    CView* m_pLastView = nullptr;
    CFrameWnd* m_pCurrentFrame = nullptr;
};

class TQ6_PLATFORM_API CView : public CWnd {
    DECLARE_DYNAMIC(CView)

public:
    virtual void OnInitialUpdate();
    virtual void OnActivateView(BOOL activate, CView* activateView, CView* deactiveView);
    virtual void OnActivateFrame(UINT state, CFrameWnd* frame);

protected:
    CView() = default;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void PostNcDestroy() override; // deletes the view
};

class TQ6_PLATFORM_API CFormView : public CView {
    DECLARE_DYNAMIC(CFormView)

public:
    UINT TemplateId() const { return m_templateId; }

    // Attaches the controls to their members (UpdateData(FALSE)).
    void OnInitialUpdate() override;
    BOOL PreTranslateMessage(MSG* message) override;

protected:
    explicit CFormView(UINT templateId);

    // Creates the controls of the form's dialog template (none when it is missing).
    BOOL OnCreate(CCreateContext* context) override;

private:
    UINT m_templateId = 0;
};
