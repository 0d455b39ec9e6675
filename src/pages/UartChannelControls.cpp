#include "pages/UartChannelControls.h"

#include "description/CKOVAPavinCheckBox.h"
#include "description/CKOVAPavinComboBox.h"
#include "description/CKOVAPavinSpinBox.h"
#include "description/CKOVAPavinUart.h"
#include "description/ControlBinding.h"
#include "description/ValueText.h"
#include "gui/CKOVApFormView.h"
#include "pages/ChipDocument.h"
#include "pages/NumberText.h"
#include "pages/PageControls.h"
#include "platform/CString.h"
#include "resources/ResourceIds.h"
#include "stm32f7/document/CStm32HighMcuDocument.h"

#include <cstdio>

namespace {

constexpr const char* kDeviceIdCharacters = "-_0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

struct NumberPair {
    int edit;
    int spin;
    const char* symbol;
    const char* control;
};
// Level, transmit buffer, receive buffer, XOFF and XON, in the order of the record's fields.
constexpr NumberPair kNumbers[] = {
    { IDC_ED_INTLVL, IDC_SPIN_INTLVL, "CFG_INTLVL", "IDC_ED_INTLVL" },
    { IDC_ED_BUFSZ_TX, IDC_SPIN_BUFSZ_TX, "CFG_BUFSZ_TX", "IDC_ED_BUFSZ_TX" },
    { IDC_ED_BUFSZ_RX, IDC_SPIN_BUFSZ_RX, "CFG_BUFSZ_RX", "IDC_ED_BUFSZ_RX" },
    { IDC_ED_XOFF_LVL, IDC_SPIN_XOFF_LVL, "CFG_XOFF_LVL", "IDC_ED_XOFF_LVL" },
    { IDC_ED_XON_LVL, IDC_SPIN_XON_LVL, "CFG_XON_LVL", "IDC_ED_XON_LVL" },
};

std::array<std::int32_t*, 5> NumberFields(CUart& uart)
{
    return { &uart.intlvl, &uart.txbufsz, &uart.rxbufsz, &uart.xoff, &uart.xon };
}

const PAVIN::CKOVAPavinComboBox* ClockSourceDescription(const PAVIN::CKOVAPavinElement* element)
{
    return PAVIN::FindComboBox(element, "CFG_USARTSEL", "IDC_CMB_USARTSEL");
}

const PAVIN::CKOVAPavinCheckBox* HardflowDescription(const PAVIN::CKOVAPavinElement* element)
{
    return PAVIN::FindCheckBox(element, "CFG_HARDFLOW", "IDC_CHK_HARDFLOW");
}

} // namespace

void UartChannelControls::Exchange(CDataExchange* exchange)
{
    DDX_Control(exchange, IDC_CHK_USE, m_useCheck);
    DDX_Control(exchange, IDC_ED_INTNO, m_interruptNumber);
    DDX_Control(exchange, IDC_ED_TX_SEM, m_txSemaphore);
    DDX_Control(exchange, IDC_ED_RX_SEM, m_rxSemaphore);
    DDX_Control(exchange, IDC_ED_DEVID, m_deviceId);
    for (std::size_t i = 0; i < m_numberEdits.size(); ++i) {
        DDX_Control(exchange, kNumbers[i].edit, m_numberEdits[i]);
        DDX_Control(exchange, kNumbers[i].spin, m_numberSpins[i]);
    }
    DDX_Control(exchange, IDC_CHK_HARDFLOW, m_hardflowCheck);
    if (m_hasClockSource)
        DDX_Control(exchange, IDC_CMB_USARTSEL, m_clockSource);
}

void UartChannelControls::Attach(const GUI::CKOVApFormView& page, const FormContext* context)
{
    m_document = ChipDocument(page);
    m_channel = context ? context->instance : 0;
    if (!m_document)
        return;
    char key[24];
    std::snprintf(key, sizeof key, "USART%d", m_channel + 1);
    if (const PAVIN::CKOVAPavinElement* found = PAVIN::FindChild(m_document->GetSettings(), key))
        m_element = dynamic_cast<const PAVIN::CKOVAPavinUart*>(found);
}

void UartChannelControls::InitialUpdate(GUI::CKOVApFormView& page)
{
    if (!m_firstRunDone)
        InitDeviceIdAndTitle(page);
    page.SetupFromDescription();
    m_firstRunDone = true;
    page.LoadFromConfig();
}

void UartChannelControls::InitDeviceIdAndTitle(CWnd& page)
{
    m_deviceId.m_allowedCharacters = kDeviceIdCharacters;
    CString title;
    title.LoadString(IDS_PAGE_USART);
    if (CWnd* group = page.GetDlgItem(IDC_GRP_PAGE))
        group->SetWindowText((title.Str() + IntToString(m_channel + 1)).c_str());
}

CUart* UartChannelControls::Record() const
{
    if (!m_document || m_channel < 0)
        return nullptr;
    auto& uarts = m_document->Configs().uarts;
    const auto index = static_cast<std::size_t>(m_channel);
    return index < uarts.size() ? &uarts[index] : nullptr;
}

const PAVIN::CKOVAPavinCheckBox* UartChannelControls::UseDescription() const
{
    return PAVIN::FindCheckBox(m_element, "CFG_UART_USE", "IDC_CHK_USE");
}

void UartChannelControls::SetupFromDescription()
{
    m_useCheck.SetCheck(BST_UNCHECKED);
    if (!m_element)
        return; // the template's texts and ranges stay
    if (!m_element->Isrs().empty())
        m_interruptNumber.SetWindowText(IntToString(m_element->Isrs().front().interruptNumber).c_str());
    for (const auto& semaphore : m_element->Semaphores()) {
        if (semaphore.name.View() == "rx")
            m_rxSemaphore.SetWindowText(semaphore.id.CStr());
        else if (semaphore.name.View() == "tx")
            m_txSemaphore.SetWindowText(semaphore.id.CStr());
    }
    if (const PAVIN::CKOVAPavinElement* deviceId = PAVIN::FindChild(m_element, "CFG_DEVID")) {
        m_deviceId.SetWindowText(deviceId->ValueText().c_str());
    } else {
        CString text;
        text.Format("DID_USART%d", m_channel + 1);
        m_deviceId.SetWindowText(text);
    }
    for (std::size_t i = 0; i < m_numberEdits.size(); ++i) {
        if (const auto* spin = PAVIN::FindSpinBox(m_element, kNumbers[i].symbol, kNumbers[i].control))
            PAVIN::BindSpinBox(&m_numberSpins[i], *spin, &m_numberEdits[i]);
    }
    if (const auto* hardflow = HardflowDescription(m_element))
        PAVIN::BindCheckBox(&m_hardflowCheck, *hardflow);
    if (m_hasClockSource) {
        if (const auto* clockSource = ClockSourceDescription(m_element))
            PAVIN::BindComboBox(&m_clockSource, *clockSource, PAVIN::ItemData::With);
    }
}

void UartChannelControls::LoadFromConfig(GUI::CKOVApFormView& page)
{
    ShowRecord();
    page.UpdateEnables();
}

void UartChannelControls::ShowRecord()
{
    CUart* uart = Record();
    if (!uart)
        return;
    m_useCheck.SetCheck(uart->use ? BST_CHECKED : BST_UNCHECKED);
    m_deviceId.SetWindowText(uart->deviceId.c_str());
    const auto fields = NumberFields(*uart);
    for (std::size_t i = 0; i < m_numberEdits.size(); ++i) {
        CString text;
        text.Format("%ld", static_cast<long>(*fields[i]));
        m_numberEdits[i].SetWindowText(text);
    }
    m_hardflowCheck.SetCheck(uart->hardflow ? BST_CHECKED : BST_UNCHECKED);
    if (m_hasClockSource) {
        SelectIfData(m_clockSource, ClockSourceDescription(m_element), uart->usartsel);
    }
    m_document->RegisterUartObjects(m_channel, uart->use);
}

void UartChannelControls::SaveToConfig()
{
    CUart* uart = Record();
    if (!uart)
        return;
    uart->use = UseChecked();
    uart->deviceId = TrimmedText(m_deviceId);
    const auto fields = NumberFields(*uart);
    for (std::size_t i = 0; i < m_numberEdits.size(); ++i)
        *fields[i] = ReadInt(m_numberEdits[i]);
    uart->hardflow = m_hardflowCheck.GetCheck() == BST_CHECKED;
    // With nothing selected the record keeps its clock source rather than the list's -1.
    if (m_hasClockSource && m_clockSource.GetCurSel() >= 0)
        uart->usartsel = static_cast<std::int32_t>(m_clockSource.GetItemData(m_clockSource.GetCurSel()));
}

void UartChannelControls::EnableValues(bool on)
{
    const BOOL enable = on ? TRUE : FALSE;
    m_deviceId.EnableWindow(enable);
    for (std::size_t i = 0; i < m_numberEdits.size(); ++i) {
        m_numberEdits[i].EnableWindow(enable);
        m_numberSpins[i].EnableWindow(enable);
    }
    const auto* hardflow = on ? HardflowDescription(m_element) : nullptr;
    m_hardflowCheck.EnableWindow(on && (!hardflow || hardflow->Enabled()) ? TRUE : FALSE);
    if (m_hasClockSource)
        m_clockSource.EnableWindow(enable);
}

void UartChannelControls::EnableUseCheck(bool enable) { m_useCheck.EnableWindow(enable ? TRUE : FALSE); }

void UartChannelControls::UseClicked(GUI::CKOVApFormView& page)
{
    if (m_document)
        m_document->RegisterUartObjects(m_channel, UseChecked());
    page.UpdateEnables();
}
