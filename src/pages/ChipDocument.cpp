#include "pages/ChipDocument.h"

#include "gui/CKOVApFormView.h"
#include "stm32f7/document/CStm32HighMcuDocument.h"

CStm32HighMcuDocument* ChipDocument(const GUI::CKOVApFormView& view)
{
    return dynamic_cast<CStm32HighMcuDocument*>(view.GetDocument());
}
