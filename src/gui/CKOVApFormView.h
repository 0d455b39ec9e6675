// GUI::CKOVApFormView: base of the configuration pages, form views inside the host's frame.
#pragma once

#include "gui/FormContext.h"
#include "platform/CView.h"

namespace GUI {

class CKOVApFormManager;

class CKOVApFormView : public CFormView {
    DECLARE_DYNAMIC(CKOVApFormView)

public:
    CKOVApDocument* GetDocument() const { return m_document; }
    CKOVApFormManager* GetFormManager() const { return m_formManager; }
    void SetFormManager(CKOVApFormManager* manager) { m_formManager = manager; }

    // Keeps what the page needs of the context, which is valid only during this call.
    virtual void Attach(const FormContext* context);
    // Stores the controls into the configuration.
    virtual void SaveToConfig();
    // Shows the configuration in the controls.
    virtual void LoadFromConfig();
    // Applies the chip description to the controls (items, ranges).
    virtual void SetupFromDescription();
    // Enables or disables controls from their current state.
    virtual void UpdateEnables();

    void OnActivateView(BOOL activate, CView* activateView, CView* deactiveView) override;
    void OnActivateFrame(UINT state, CFrameWnd* frame) override;
    BOOL PreTranslateMessage(MSG* message) override;

protected:
    explicit CKOVApFormView(UINT templateId);

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override; // leaves the form manager's list, then deletes the view

    DECLARE_MESSAGE_MAP()

private:
    CKOVApDocument* m_document = nullptr;
    CKOVApFormManager* m_formManager = nullptr;
};

} // namespace GUI
