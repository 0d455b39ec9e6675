#include "util/TinyXmlFile.h"

#include "util/FileContents.h"
#include "util/TinyXmlError.h"
#include "util/XmlDepthScan.h"

#include <tinyxml.h>

namespace {

constexpr std::size_t kLeadByteStep = 3; // the bytes that follow the lead byte of a four-byte UTF-8 character

// CR LF and a lone CR become LF, as TiXmlDocument::LoadFile gives the parser the file.
std::string UnixLineEnds(const std::string& text)
{
    std::string converted;
    converted.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '\r')
            converted += text[at];
        else if (at + 1 >= text.size() || text[at + 1] != '\n')
            converted += '\n';
    }
    return converted;
}

} // namespace

bool LoadTinyXmlFile(TiXmlDocument& document, const std::string& path, std::string& error)
{
    document.SetValue(path);
    std::string text;
    std::string unread;
    if (!ReadFileContents(path, text, unread)) { // TinyXML's report names no reason
        document.SetError(TiXmlBase::TIXML_ERROR_OPENING_FILE, nullptr, nullptr, TIXML_ENCODING_UNKNOWN);
        error = TinyXmlErrorText(path, document, document.ErrorDesc());
        return false;
    }
    std::string parsed = UnixLineEnds(text);
    if (std::optional<XmlTextPosition> tooDeep = FindTooDeepElement(parsed, XmlParser::TinyXml)) {
        error = TinyXmlErrorText(
            path, static_cast<int>(tooDeep->line), static_cast<int>(tooDeep->column), XmlDepthMessage().c_str());
        return false;
    }
    // The parser steps over a multibyte character by its lead byte, as far as three bytes, without looking for
    // the end of the text: zero bytes behind the text keep a lead byte at its end from taking it further.
    parsed.append(kLeadByteStep, '\0');
    document.Parse(parsed.c_str());
    if (document.Error()) {
        error = TinyXmlErrorText(path, document, document.ErrorDesc());
        return false;
    }
    return true;
}
