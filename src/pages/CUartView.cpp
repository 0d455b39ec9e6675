#include "pages/CUartView.h"

#include "pages/ChipDocument.h"
#include "resources/ResourceIds.h"
#include "stm32f7/document/CStm32HighMcuDocument.h"

IMPLEMENT_DYNCREATE(CUartView, GUI::CKOVApFormView)

BEGIN_MESSAGE_MAP(CUartView, GUI::CKOVApFormView)
ON_BN_CLICKED(IDC_CHK_USE, OnBnClickedChkUse)
END_MESSAGE_MAP()

CUartView::CUartView()
    : CKOVApFormView(IDD_UART)
{
}

void CUartView::DoDataExchange(CDataExchange* exchange)
{
    CKOVApFormView::DoDataExchange(exchange);
    m_controls.Exchange(exchange);
}

void CUartView::OnInitialUpdate()
{
    CKOVApFormView::OnInitialUpdate();
    m_controls.InitialUpdate(*this);
}

void CUartView::Attach(const FormContext* context)
{
    CKOVApFormView::Attach(context);
    m_controls.Attach(*this, context);
}

void CUartView::SetupFromDescription() { m_controls.SetupFromDescription(); }

void CUartView::LoadFromConfig() { m_controls.LoadFromConfig(*this); }

void CUartView::SaveToConfig() { m_controls.SaveToConfig(); }

void CUartView::OnBnClickedChkUse() { m_controls.UseClicked(*this); }

void CUartView::UpdateEnables()
{
    bool on = m_controls.UseChecked();
    // These chips have no USART3 to USART5 driver.
    const auto* document = ChipDocument(*this);
    const int chip = document ? document->CpuId() : 0;
    const int channel = m_controls.Channel();
    if ((chip == 401 || chip == 403 || chip == 411) && channel >= 2 && channel <= 4) {
        m_controls.EnableUseCheck(false);
        on = false;
    }
    m_controls.EnableValues(on);
}
