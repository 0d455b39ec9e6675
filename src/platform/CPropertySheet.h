// Property pages and sheets: a sheet holds pages and shows one; a page is a dialog of its own,
// whose caption is its tab's text.
#pragma once

#include "platform/CDialog.h"

#include <vector>

// Makes the page of the index (wParam) the active one, as a click on its tab does.
constexpr UINT PSM_SETCURSEL = WM_USER + 101;

class TQ6_PLATFORM_API CPropertyPage : public CDialog {
    DECLARE_DYNAMIC(CPropertyPage)

public:
    explicit CPropertyPage(UINT templateId);

    // Called when the page becomes the sheet's active page; TRUE lets it become active.
    virtual BOOL OnSetActive();
    // Called when another page is to become active; TRUE lets this one go.
    virtual BOOL OnKillActive();
};

class TQ6_PLATFORM_API CMFCPropertyPage : public CPropertyPage {
    DECLARE_DYNAMIC(CMFCPropertyPage)

public:
    explicit CMFCPropertyPage(UINT templateId);
};

class TQ6_PLATFORM_API CPropertySheet : public CWnd {
    DECLARE_DYNAMIC(CPropertySheet)

public:
    CPropertySheet() = default;

    // The sheet does not own its pages.
    void AddPage(CPropertyPage* page);
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    CPropertyPage* GetPage(int index) const;
    int GetActiveIndex() const { return m_activeIndex; }
    // Creates the sheet window as a child of the parent, then its pages, and activates the first.
    BOOL Create(CWnd* parent, DWORD style, DWORD exStyle = 0);
    // The old page's OnKillActive, then the new page's OnSetActive; FALSE when either refuses.
    BOOL SetActivePage(int index);

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    std::vector<CPropertyPage*> m_pages;
    int m_activeIndex = -1;
};

class TQ6_PLATFORM_API CMFCPropertySheet : public CPropertySheet {
    DECLARE_DYNAMIC(CMFCPropertySheet)

public:
    CMFCPropertySheet() = default;
};
