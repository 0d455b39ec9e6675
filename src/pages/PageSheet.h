// How a page holds a property sheet: in place of its template's sheet marker. The page destroys the
// sheet's window in its destructor, so that the pages the sheet holds still exist when their windows go.
#pragma once

class CWnd;

namespace GUI {
class CKOVApPropertySheet;
}

// Creates the sheet, with the pages added to it, as a visible child of the view and lays it over the
// view's sheet marker, its left edge 7 units left of the marker's; without a marker the sheet stays
// where it was created.
void CreateSheetOverMarker(GUI::CKOVApPropertySheet& sheet, CWnd& view);
