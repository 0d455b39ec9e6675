#include "pages/PageSheet.h"

#include "gui/CKOVApPropertySheet.h"
#include "resources/ResourceIds.h"

namespace {

constexpr int kSheetOffset = 7; // the sheet's left edge lies this far left of the marker

} // namespace

void CreateSheetOverMarker(GUI::CKOVApPropertySheet& sheet, CWnd& view)
{
    sheet.Create(&view, WS_CHILD | WS_VISIBLE, 0);
    if (CWnd* marker = view.GetDlgItem(IDC_SHEET_FRAME)) {
        RECT place;
        marker->GetWindowRect(&place);
        view.ScreenToClient(&place);
        sheet.SetWindowPos(nullptr, place.left - kSheetOffset, place.top, place.right - place.left,
            place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
}
