// Property pages and sheets: a sheet holds pages and shows one; a page is a dialog of its own.
#pragma once

#include "platform/CDialog.h"

#include <vector>

class TQ6_PLATFORM_API CPropertyPage : public CDialog {
    DECLARE_DYNAMIC(CPropertyPage)

public:
    explicit CPropertyPage(UINT templateId);

    // Called when the page becomes the sheet's active page; TRUE lets it become active.
    virtual BOOL OnSetActive();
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
    BOOL SetActivePage(int index);

private:
    std::vector<CPropertyPage*> m_pages;
    int m_activeIndex = -1;
};

class TQ6_PLATFORM_API CMFCPropertySheet : public CPropertySheet {
    DECLARE_DYNAMIC(CMFCPropertySheet)

public:
    CMFCPropertySheet() = default;
};
