#include "pages/CUartF7View.h"

#include "description/CKOVAPavinCheckBox.h"
#include "resources/ResourceIds.h"

IMPLEMENT_DYNCREATE(CUartF7View, GUI::CKOVApFormView)

BEGIN_MESSAGE_MAP(CUartF7View, GUI::CKOVApFormView)
ON_BN_CLICKED(IDC_CHK_USE, OnBnClickedChkUse)
END_MESSAGE_MAP()

CUartF7View::CUartF7View()
    : CKOVApFormView(IDD_UART_F7)
{
}

void CUartF7View::DoDataExchange(CDataExchange* exchange)
{
    CKOVApFormView::DoDataExchange(exchange);
    m_controls.Exchange(exchange);
}

void CUartF7View::OnInitialUpdate()
{
    CKOVApFormView::OnInitialUpdate();
    m_controls.InitialUpdate(*this);
}

void CUartF7View::Attach(const FormContext* context)
{
    CKOVApFormView::Attach(context);
    m_controls.Attach(*this, context);
}

void CUartF7View::SetupFromDescription() { m_controls.SetupFromDescription(); }

void CUartF7View::LoadFromConfig() { m_controls.LoadFromConfig(*this); }

void CUartF7View::SaveToConfig() { m_controls.SaveToConfig(); }

void CUartF7View::OnBnClickedChkUse() { m_controls.UseClicked(*this); }

void CUartF7View::UpdateEnables()
{
    bool on = false;
    if (const PAVIN::CKOVAPavinCheckBox* use = m_controls.UseDescription()) {
        m_controls.EnableUseCheck(use->Enabled());
        on = use->Enabled() && m_controls.UseChecked();
    }
    m_controls.EnableValues(on);
}
