// CDialog and CDialogEx: dialogs created from a template id, as child windows (modeless) here.
#pragma once

#include "platform/CWnd.h"

class TQ6_PLATFORM_API CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)

public:
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);

    // Creates the dialog window under the parent and runs OnInitDialog.
    BOOL Create(UINT templateId, CWnd* parent = nullptr);
    UINT TemplateId() const { return m_templateId; }
    // The result given to EndDialog; 0 while the dialog has not ended.
    int ModalResult() const { return m_modalResult; }
    void EndDialog(int result);

    virtual BOOL OnInitDialog();
    // Enter presses the default button (OnOK) and Escape cancels (OnCancel), as the dialog manager does.
    BOOL PreTranslateMessage(MSG* message) override;

protected:
    virtual void OnOK();
    virtual void OnCancel();

private:
    UINT m_templateId = 0;
    CWnd* m_parent = nullptr;
    int m_modalResult = 0;
};

class TQ6_PLATFORM_API CDialogEx : public CDialog {
    DECLARE_DYNAMIC(CDialogEx)

public:
    explicit CDialogEx(UINT templateId, CWnd* parent = nullptr);
};

// Delivers an input message as the message loop does: each window from the target up to the top
// may take it in PreTranslateMessage; when none does, it is sent to the target.
TQ6_PLATFORM_API void DispatchInputMessage(MSG& message);
