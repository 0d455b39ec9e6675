#include "platform/CTooltipManager.h"

#include "platform/CToolTipCtrl.h"
#include "platform/RegisteredMessage.h"

#include <memory>

const UINT AFX_WM_UPDATETOOLTIPS = RegisterWindowMessage("AFX_WM_UPDATETOOLTIPS");

BOOL CTooltipManager::CreateToolTip(CToolTipCtrl*& tooltip, CWnd* parent, UINT)
{
    if (tooltip || !parent || !IsWindow(parent->GetSafeHwnd()))
        return FALSE;
    auto made = std::make_unique<CToolTipCtrl>();
    if (!made->Create(parent))
        return FALSE;
    tooltip = made.release(); // owned by the caller until DeleteToolTip
    return TRUE;
}

void CTooltipManager::DeleteToolTip(CToolTipCtrl*& tooltip)
{
    std::unique_ptr<CToolTipCtrl> owned(tooltip); // its destructor destroys the window
    tooltip = nullptr;
}
