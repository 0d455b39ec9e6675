// How the pages reach the chip's document through their form view.
#pragma once

class CStm32HighMcuDocument;

namespace GUI {
class CKOVApFormView;
}

// The view's document as the chip's document; null without a document or for one of another kind.
CStm32HighMcuDocument* ChipDocument(const GUI::CKOVApFormView& view);
