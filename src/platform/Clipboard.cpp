#include "platform/Clipboard.h"

namespace {

std::string& Text()
{
    static std::string text;
    return text;
}

} // namespace

std::string ClipboardText() { return Text(); }

void SetClipboardText(const std::string& text) { Text() = text; }
