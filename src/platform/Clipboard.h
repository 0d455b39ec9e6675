// The clipboard's text, in code page 932. The host puts text on it as another program would; an edit
// control pastes it.
#pragma once

#include "platform/Types.h"

#include <string>

TQ6_PLATFORM_API std::string ClipboardText(); // empty until text is put on the clipboard
TQ6_PLATFORM_API void SetClipboardText(const std::string& text);
