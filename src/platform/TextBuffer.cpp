#include "platform/TextBuffer.h"

#include "platform/CodePage.h"

#include <algorithm>

std::size_t CopyCut(std::string_view text, char* buffer, std::size_t size)
{
    if (!buffer || size == 0)
        return 0;
    const std::size_t count = text.copy(buffer, std::min(text.size(), size - 1));
    buffer[count] = '\0';
    return count;
}

std::size_t CopyCutCp932(std::string_view text, char* buffer, std::size_t size)
{
    return CopyCut(text.substr(0, size == 0 ? 0 : Cp932CutLength(text, size - 1)), buffer, size);
}
