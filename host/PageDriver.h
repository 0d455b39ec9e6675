// PageDriver: what a person at the host's frame does with the controls of a page or a dialog: reads
// them, types into an edit, leaves it, clicks a button, picks a combo item, double-clicks a list
// row, switches a sheet's tab. A control that is disabled or hidden cannot be used.
#pragma once

#include "platform/Types.h"

#include <string>

class PageDriver {
public:
    // Acts on the controls of the window (a page's view or a dialog).
    explicit PageDriver(HWND window);

    // One line per control in template order; a property sheet's tabs and its active page's controls.
    void Show() const;
    // Each answers an empty text when done, else why not.
    std::string Set(int id, const std::string& cp932Text) const;
    std::string Leave(int id) const;
    std::string Click(int id) const;
    std::string Select(int id, int index) const;
    std::string DoubleClick(int id, int row) const;
    std::string Tab(int index) const;

private:
    // The control of the id among the window's controls and its active sheet pages; null when none.
    HWND Find(int id) const;
    // The control when it exists, is of the class and can be used; else null and the reason.
    HWND Usable(int id, const char* className, std::string& reason) const;
    HWND Sheet() const; // the window's first property sheet; null when it has none

    HWND m_window = nullptr;
};
