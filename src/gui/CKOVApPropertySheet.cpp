#include "gui/CKOVApPropertySheet.h"

#include "gui/CKOVApPropertyPage.h"

namespace GUI {

namespace {

    template <typename Action> void ForEachPage(const CKOVApPropertySheet& sheet, Action action)
    {
        for (int i = 0; i < sheet.GetPageCount(); ++i) {
            if (auto* page = DYNAMIC_DOWNCAST(CKOVApPropertyPage, sheet.GetPage(i)))
                action(*page);
        }
    }

} // namespace

IMPLEMENT_DYNAMIC(CKOVApPropertySheet, CMFCPropertySheet)

void CKOVApPropertySheet::SaveAllPages()
{
    ForEachPage(*this, [](CKOVApPropertyPage& page) { page.SaveToConfig(); });
}

void CKOVApPropertySheet::LoadAllPages()
{
    ForEachPage(*this, [](CKOVApPropertyPage& page) { page.LoadFromConfig(); });
}

void CKOVApPropertySheet::EnableAllPages()
{
    ForEachPage(*this, [](CKOVApPropertyPage& page) { page.SetEnabled(TRUE); });
}

BOOL CKOVApPropertySheet::PreTranslateMessage(MSG* message) { return CMFCPropertySheet::PreTranslateMessage(message); }

void CKOVApPropertySheet::PreSubclassWindow()
{
    ModifyStyleEx(0, WS_EX_CONTROLPARENT);
    ModifyStyle(0, WS_TABSTOP);
    CWnd::PreSubclassWindow();
}

BOOL CKOVApPropertySheet::PreCreateWindow(CREATESTRUCT& cs) { return CWnd::PreCreateWindow(cs); }

BOOL CKOVApPropertySheet::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    return CWnd::OnNotify(wParam, lParam, result);
}

} // namespace GUI
