#include "util/TinyXmlError.h"

#include <tinyxml.h>

std::string TinyXmlErrorText(const std::string& path, const TiXmlDocument& document, const std::string& message)
{
    return "XMLException Error at file \"" + path + "\", line " + std::to_string(document.ErrorRow()) + ", column "
        + std::to_string(document.ErrorCol()) + "\n   Message: " + message;
}
