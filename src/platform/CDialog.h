// CDialog and CDialogEx: dialogs built from a dialog template, as child windows (Create) or as
// modal dialogs (DoModal).
#pragma once

#include "platform/CWnd.h"

class CDialog;

// Runs one input of a modal dialog's loop (a click, a typed text); false when there is no input
// left, which closes the dialog as its system menu does.
using ModalLoopPump = bool (*)(CDialog& dialog);
// The pump of every modal loop from now on; null leaves each modal dialog without input.
TQ6_PLATFORM_API void SetModalLoopPump(ModalLoopPump pump);

class TQ6_PLATFORM_API CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)

public:
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);

    // Creates the dialog window under the parent with the template's caption and controls (none
    // when the template is missing) and runs OnInitDialog.
    BOOL Create(UINT templateId, CWnd* parent = nullptr);
    // Shows the dialog as a top-level window and runs the modal loop until EndDialog; the result
    // given to EndDialog, or -1 when the template is missing or the window cannot be created.
    virtual std::intptr_t DoModal();
    UINT TemplateId() const { return m_templateId; }
    // The result given to EndDialog; 0 while the dialog has not ended.
    int ModalResult() const { return m_modalResult; }
    bool HasEnded() const { return m_ended; } // EndDialog has run since the dialog was made
    void EndDialog(int result);

    // Attaches the controls to their members (UpdateData(FALSE)).
    virtual BOOL OnInitDialog();
    // Enter presses the default button (OnOK) and Escape cancels (OnCancel), as the dialog manager does.
    BOOL PreTranslateMessage(MSG* message) override;

protected:
    virtual void OnOK();
    virtual void OnCancel();

    // The OK and Cancel buttons (ids IDOK, IDCANCEL) end the dialog through OnOK and OnCancel.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // The system menu's close cancels (OnCancel).
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    UINT m_templateId = 0;
    CWnd* m_parent = nullptr;
    int m_modalResult = 0;
    bool m_ended = false;
};

class TQ6_PLATFORM_API CDialogEx : public CDialog {
    DECLARE_DYNAMIC(CDialogEx)

public:
    explicit CDialogEx(UINT templateId, CWnd* parent = nullptr);
};

// Delivers an input message as the message loop does: each window from the target up to the top
// may take it in PreTranslateMessage; when none does, it is sent to the target.
TQ6_PLATFORM_API void DispatchInputMessage(MSG& message);
