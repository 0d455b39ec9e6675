// GUI::CKOVApDialog: base of the plug-in's dialogs. Enter and Escape reach the focused control as
// ordinary keys and never close the dialog.
#pragma once

#include "platform/CDialog.h"

namespace GUI {

class CKOVApDialog : public CDialogEx {
    DECLARE_DYNAMIC(CKOVApDialog)

public:
    virtual void SaveToConfig();
    virtual void LoadFromConfig();
    virtual void SetupFromDescription();
    virtual void UpdateEnables();

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* message) override;

protected:
    explicit CKOVApDialog(UINT templateId, CWnd* parent = nullptr);
};

} // namespace GUI
