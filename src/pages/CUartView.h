// CUartView: the USART page of the base page builder: the use check is the user's, except on chips 401, 403 and 411,
// whose USART3 to USART5 it bars. The page edits the channel's record in place, announces the channel's kernel objects
// to the host at every load and at once when the use check is clicked, and stores only on the host's request.
#pragma once

#include "gui/CKOVApFormView.h"
#include "pages/UartChannelControls.h"

class CUartView : public GUI::CKOVApFormView {
    DECLARE_DYNCREATE(CUartView)

public:
    CUartView();

    void OnInitialUpdate() override;
    void Attach(const FormContext* context) override;
    void SaveToConfig() override;
    void LoadFromConfig() override;
    void SetupFromDescription() override;
    void UpdateEnables() override;

protected:
    void DoDataExchange(CDataExchange* exchange) override;

    void OnBnClickedChkUse();

    DECLARE_MESSAGE_MAP()

private:
    UartChannelControls m_controls { UartChannelControls::ClockSource::Without };
};
