#include "gui/CKOVApPropertyPage.h"

namespace GUI {

IMPLEMENT_DYNAMIC(CKOVApPropertyPage, CMFCPropertyPage)

CKOVApPropertyPage::CKOVApPropertyPage(UINT templateId)
    : CMFCPropertyPage(templateId)
{
}

void CKOVApPropertyPage::SaveToConfig() { }

void CKOVApPropertyPage::LoadFromConfig() { }

void CKOVApPropertyPage::SetupFromDescription() { }

void CKOVApPropertyPage::UpdateEnables() { }

void CKOVApPropertyPage::SetEnabled(BOOL enabled)
{
    m_enabled = enabled != FALSE;
    EnableChildren(enabled ? TRUE : FALSE);
    if (m_enabled)
        UpdateEnables();
}

BOOL CKOVApPropertyPage::OnInitDialog()
{
    CMFCPropertyPage::OnInitDialog();
    m_initialized = true;
    return TRUE;
}

BOOL CKOVApPropertyPage::OnSetActive()
{
    if (m_enabled) {
        EnableChildren(TRUE);
        UpdateEnables();
    } else {
        EnableChildren(FALSE);
    }
    return CMFCPropertyPage::OnSetActive();
}

void CKOVApPropertyPage::EnableChildren(BOOL enable)
{
    if (!GetSafeHwnd())
        return;
    for (CWnd* child = GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT))
        child->EnableWindow(enable);
}

} // namespace GUI
