// Texts handed out in a buffer of the caller's, as window messages and host requests hand them: cut to
// what fits before the terminating zero.
#pragma once

#include "platform/Types.h"

#include <cstddef>
#include <string_view>

// Copies at most size - 1 bytes of the text and a terminating zero into the buffer of size bytes; the
// number of bytes of the text copied. Copies nothing, and gives 0, when the buffer is null or size is 0.
TQ6_PLATFORM_API std::size_t CopyCut(std::string_view text, char* buffer, std::size_t size);
// The same, cut so that no double-byte character of code page 932 is split (Cp932CutLength).
TQ6_PLATFORM_API std::size_t CopyCutCp932(std::string_view text, char* buffer, std::size_t size);
