// The page list: the pages of the loaded chip that the plug-in object registers with its form
// manager, in the order the host lists them.
#include "frame/CWD5BlvSTM32HighMCU.h"

#include "frame/CKOVApModuleResource.h"
#include "gui/FormContext.h"
#include "pages/CClockView.h"
#include "pages/CCoreView.h"
#include "pages/CDspLogView.h"
#include "pages/CEtherView.h"
#include "pages/CFsmcView.h"
#include "pages/CGpioView.h"
#include "pages/CUartView.h"
#include "platform/MessageBox.h"
#include "resources/ResourceIds.h"
#include "stm32f7/description/CStm32HighMcuSettings.h"
#include "stm32f7/document/CStm32HighMcuDocument.h"
#include "stm32f7/model/CGpioCtrl.h"

#include <algorithm>
#include <exception>

bool CWD5BlvSTM32HighMCU::BuildPages() { return BuildPagesWith(RUNTIME_CLASS(CUartView)); }

bool CWD5BlvSTM32HighMCU::BuildPagesWith(const CRuntimeClass* uartPageClass)
{
    m_formManager.SetFrame(m_hostMainFrame);
    auto* settings = dynamic_cast<const CStm32HighMcuSettings*>(m_document->GetSettings());
    // The register image has ports A to K; a description that claims more gets no page past K.
    const int ports
        = std::min(settings ? settings->GetPeripheralCount("port") : 0, static_cast<int>(CGpioCtrl::kPortCount));
    const int usarts = settings ? settings->GetPeripheralCount("usart") : 0;
    const int timers = settings ? settings->GetPeripheralCount("tmr") : 0;
    const int fsmcs = settings ? settings->GetPeripheralCount("fsmc") : 0;
    const int ethernets = settings ? settings->GetPeripheralCount("ether") : 0;
    auto* document = ChipDocument(m_document.get());
    const bool netStack = document && document->IsNetStackAvailable();
    CKOVApStaticModuleResource resources;
    try {
        auto title = [](UINT id) {
            CString text;
            text.LoadString(id);
            return text;
        };
        FormContext context { m_document.get(), 0 };
        m_formManager.CreateForm(&context, title(IDS_PAGE_CORE), RUNTIME_CLASS(CCoreView), 0, 0);
        m_formManager.CreateForm(&context, title(IDS_PAGE_CLOCK), RUNTIME_CLASS(CClockView), 1, 1);
        const CString gpio = title(IDS_PAGE_GPIO);
        for (int port = 0; port < ports; ++port) {
            CString portTitle;
            portTitle.Format("%s%c", gpio.Str().c_str(), 'A' + port);
            context.instance = port;
            m_formManager.CreateForm(&context, portTitle, RUNTIME_CLASS(CGpioView), 3, 3);
        }
        const CString usart = title(IDS_PAGE_USART);
        for (int channel = 0; channel < usarts; ++channel) {
            CString channelTitle;
            channelTitle.Format("%s%d", usart.Str().c_str(), channel + 1);
            context.instance = channel;
            m_formManager.CreateForm(&context, channelTitle, uartPageClass, 2, 2);
        }
        context.instance = 0;
        if (fsmcs > 0)
            m_formManager.CreateForm(&context, title(IDS_PAGE_FSMC), RUNTIME_CLASS(CFsmcView), 6, 6);
        if (netStack) {
            const CString ethernet = title(IDS_PAGE_ETHERNET);
            for (int channel = 0; channel < ethernets; ++channel) {
                CString channelTitle;
                channelTitle.Format("%s%d", ethernet.Str().c_str(), channel);
                context.instance = channel;
                m_formManager.CreateForm(&context, channelTitle, RUNTIME_CLASS(CEtherView), 5, 5);
            }
        }
        context.instance = 0;
        if (timers > 0)
            m_formManager.CreateForm(&context, title(IDS_PAGE_TRACE), RUNTIME_CLASS(CDspLogView), 8, 8);
    } catch (const std::exception& exception) {
        AfxMessageBox(exception.what(), MB_OK); // the frame's own report of what stopped the pages
        return false;
    }
    return true;
}
