#include "util/TinyXmlError.h"

#include <new>
#include <tinyxml.h>

std::string TinyXmlErrorText(const std::string& path, const TiXmlDocument& document, const char* message)
{
    return TinyXmlErrorText(path, document.ErrorRow(), document.ErrorCol(), message);
}

std::string TinyXmlErrorText(const std::string& path, int row, int column, const char* message)
{
    try {
        return "XMLException Error at file \"" + path + "\", line " + std::to_string(row) + ", column "
            + std::to_string(column) + "\n   Message: " + message;
    } catch (const std::bad_alloc&) {
        return "out of memory"; // short enough to need no allocation of its own
    }
}
