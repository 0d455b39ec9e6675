#include "util/TinyXmlFile.h"

#include "util/FileText.h"
#include "util/TinyXmlError.h"
#include "util/XmlDepthScan.h"

#include <tinyxml.h>

bool LoadTinyXmlFile(TiXmlDocument& document, const std::string& path, std::string& error)
{
    document.SetValue(path);
    std::string text;
    if (!ReadFileText(path, text)) {
        document.SetError(TiXmlBase::TIXML_ERROR_OPENING_FILE, nullptr, nullptr, TIXML_ENCODING_UNKNOWN);
        error = TinyXmlErrorText(path, document, document.ErrorDesc());
        return false;
    }
    if (std::optional<XmlTextPosition> tooDeep = FindTooDeepElement(text)) {
        error = TinyXmlErrorText(
            path, static_cast<int>(tooDeep->line), static_cast<int>(tooDeep->column), XmlDepthMessage().c_str());
        return false;
    }
    // The file is read again by TinyXML itself, which converts its line ends as the parser expects.
    if (!document.LoadFile()) {
        error = TinyXmlErrorText(path, document, document.ErrorDesc());
        return false;
    }
    return true;
}
