#include "platform/CPropertySheet.h"

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)

CPropertyPage::CPropertyPage(UINT templateId)
    : CDialog(templateId)
{
}

BOOL CPropertyPage::OnSetActive() { return TRUE; }

BOOL CPropertyPage::OnKillActive() { return TRUE; }

IMPLEMENT_DYNAMIC(CMFCPropertyPage, CPropertyPage)

CMFCPropertyPage::CMFCPropertyPage(UINT templateId)
    : CPropertyPage(templateId)
{
}

IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)

void CPropertySheet::AddPage(CPropertyPage* page)
{
    if (page)
        m_pages.push_back(page);
}

CPropertyPage* CPropertySheet::GetPage(int index) const
{
    return index >= 0 && index < GetPageCount() ? m_pages[static_cast<std::size_t>(index)] : nullptr;
}

BOOL CPropertySheet::Create(CWnd* parent, DWORD style, DWORD exStyle)
{
    if (!CreateEx(exStyle, "SysTabControl32", "", style | WS_CHILD, RECT {}, parent, 0))
        return FALSE;
    for (CPropertyPage* page : m_pages) {
        if (!page->Create(page->TemplateId(), this))
            return FALSE;
        page->ShowWindow(SW_HIDE);
    }
    return m_pages.empty() ? TRUE : SetActivePage(0);
}

BOOL CPropertySheet::SetActivePage(int index)
{
    CPropertyPage* page = GetPage(index);
    if (!page)
        return FALSE;
    if (index == m_activeIndex)
        return TRUE; // the tab already shown: nothing changes hands
    CPropertyPage* previous = GetPage(m_activeIndex);
    if (previous && !previous->OnKillActive())
        return FALSE;
    if (!page->OnSetActive())
        return FALSE;
    if (previous)
        previous->ShowWindow(SW_HIDE);
    page->EnableWindow(TRUE); // a page's template starts it disabled until the sheet shows it
    page->ShowWindow(SW_SHOW);
    m_activeIndex = index;
    return TRUE;
}

LRESULT CPropertySheet::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == PSM_SETCURSEL)
        return SetActivePage(static_cast<int>(wParam));
    return CWnd::WindowProc(message, wParam, lParam);
}

IMPLEMENT_DYNAMIC(CMFCPropertySheet, CPropertySheet)
