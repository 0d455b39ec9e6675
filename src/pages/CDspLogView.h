// CDspLogView: the dispatch-trace page: whether the trace is used, the timer that drives it, its
// mode, its buffer count and whether it starts with the operating system, on the configuration's
// trace record. The timer list offers only the timers the chip has; the chosen timer's handler is
// announced to the host at every load and whenever the timer or the use changes.
#pragma once

#include "gui/CKOVApFormView.h"
#include "platform/CButton.h"
#include "platform/CComboBox.h"
#include "platform/CEdit.h"
#include "platform/CSpinButtonCtrl.h"

#include <cstdint>

class CDspLog;

namespace PAVIN {
class CPavinDspLog;
}

class CDspLogView : public GUI::CKOVApFormView {
    DECLARE_DYNCREATE(CDspLogView)

public:
    CDspLogView();

    void OnInitialUpdate() override;
    void Attach(const FormContext* context) override;
    void SaveToConfig() override;
    void LoadFromConfig() override;
    void SetupFromDescription() override;
    void UpdateEnables() override;

    // Fills the combo from the trace element's description of the pair, each item with its data
    // value as item data; false when the pair is missing or not a combo-box description.
    bool FillComboFromDescription(CComboBox& combo, const char* symbol, const char* control);

protected:
    void DoDataExchange(CDataExchange* exchange) override;

    void OnBnClickedChkLog();
    void OnCbnSelchangeCbLogTmr();
    void OnCbnSelchangeCbLogMode();
    void OnEnChangeEdLogCnt();
    void OnEnKillfocusEdLogCnt();
    void OnBnClickedChkLogSta();

    DECLARE_MESSAGE_MAP()

private:
    CDspLog* Record() const; // null without a document

    bool m_firstRunDone = false;
    const PAVIN::CPavinDspLog* m_traceElement = nullptr;
    std::int32_t m_currentTimer = 0;
    CButton m_useCheck;
    CComboBox m_timerCombo;
    CEdit m_interruptNumber;
    CComboBox m_modeCombo;
    CEdit m_countEdit;
    CSpinButtonCtrl m_countSpin;
    CButton m_startCheck;
};
