// Text conversion between UTF-8 and the user interface's code page 932 (Shift_JIS).
#pragma once

#include "platform/Types.h"

#include <optional>
#include <string>

// The text converted, or nothing when it holds a sequence that the other code page cannot express.
TQ6_PLATFORM_API std::optional<std::string> ConvertUtf8ToCp932(const std::string& text);
TQ6_PLATFORM_API std::optional<std::string> ConvertCp932ToUtf8(const std::string& text);

// The same conversions keeping the text's bytes as they are when it cannot be converted.
TQ6_PLATFORM_API std::string Utf8ToCp932(const std::string& text);
TQ6_PLATFORM_API std::string Cp932ToUtf8(const std::string& text);
