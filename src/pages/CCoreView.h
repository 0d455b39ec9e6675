// CCoreView: the core page: preemption bits, the system exceptions' handlers, SysTick and sleep in
// idle, on the configuration's Cortex-M record. It announces the SysTick interrupt routine to the
// host at every load and whenever the user switches SysTick, and stores only on the host's request.
#pragma once

#include "gui/CKOVApFormView.h"
#include "platform/CButton.h"
#include "platform/CEdit.h"
#include "platform/CListCtrl.h"
#include "platform/CSpinButtonCtrl.h"

namespace CPU::Balvony {
class CKOVACpuCortexM;
}
namespace PAVIN {
class CKOVAPavinCortexM;
}

class CCoreView : public GUI::CKOVApFormView {
    DECLARE_DYNCREATE(CCoreView)

public:
    CCoreView();

    void OnInitialUpdate() override;
    // Keeps the document and its description's "Core" category (null when absent or of another kind).
    void Attach(const FormContext* context) override;
    void SaveToConfig() override;
    void LoadFromConfig() override;
    void SetupFromDescription() override;
    void UpdateEnables() override;

    // The exception list's columns and styles, made anew.
    void InitExceptionList();
    // Announces (used) or withdraws the configuration's SysTick routine; the model's SysTick use
    // changes only when the page is stored.
    void NotifySystickUse(bool used);
    // Edits the selected exception's handler in the exception dialog; nothing without a selection.
    void EditSelectedException();

protected:
    void DoDataExchange(CDataExchange* exchange) override;

    void OnBnClickedChkSystick();
    void OnNmDblclkExceptionList(NMHDR* header, LRESULT* result);

    DECLARE_MESSAGE_MAP()

private:
    CPU::Balvony::CKOVACpuCortexM* Core() const; // the configuration's record; null without a document
    void FillExceptionList(const CPU::Balvony::CKOVACpuCortexM& core);

    const PAVIN::CKOVAPavinCortexM* m_coreElement = nullptr;
    bool m_listSetUp = false;
    CMFCListCtrl m_exceptionList;
    CEdit m_preemptionEdit;
    CSpinButtonCtrl m_preemptionSpin;
    CButton m_systickCheck;
    CEdit m_systickNumber;
    CEdit m_levelEdit;
    CSpinButtonCtrl m_levelSpin;
    CButton m_sleepCheck;
};
