#include "pages/ChipDocument.h"

#include "gui/CKOVApFormView.h"
#include "stm32f7/document/CStm32HighMcuDocument.h"

CStm32HighMcuDocument* ChipDocument(const GUI::CKOVApFormView& view) { return ChipDocument(view.GetDocument()); }
