// CUartF7View: the USART page of the STM32F7: the use description decides whether the channel can be switched, and the
// page adds the channel's clock source. The page edits the channel's record in place, announces the channel's kernel
// objects to the host at every load and at once when the use check is clicked, and stores only on the host's request.
#pragma once

#include "gui/CKOVApFormView.h"
#include "pages/UartChannelControls.h"

class CUartF7View : public GUI::CKOVApFormView {
    DECLARE_DYNCREATE(CUartF7View)

public:
    CUartF7View();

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
    UartChannelControls m_controls { UartChannelControls::ClockSource::With };
};
