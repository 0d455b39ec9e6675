// CExceptionEdit: the modal dialog that edits one system exception's user handler; the number,
// type and default handler travel through it unchanged.
#pragma once

#include "description/CKOVACpuCortexM.h"
#include "gui/CKOVApDialog.h"
#include "platform/CEdit.h"

class CExceptionEdit : public GUI::CKOVApDialog {
    DECLARE_DYNAMIC(CExceptionEdit)

public:
    explicit CExceptionEdit(CWnd* parent);

    BOOL OnInitDialog() override;
    void SaveToConfig() override; // the handler := the trimmed handler text
    void LoadFromConfig() override;

    // Filled by the caller before DoModal, read after OK.
    CPU::Balvony::CKOVACpuCortexM::Exception m_exception;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    void OnOK() override;

private:
    CEdit m_numberEdit;
    CEdit m_typeEdit;
    CEdit m_handlerEdit;
};
