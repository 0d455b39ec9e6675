// What the plug-in's TinyXML loaders make of a file's bytes: the report of a file they refuse, or the document
// that TinyXML parses from them.
#pragma once

#include "util/XmlDepthScan.h"

#include <tinyxml.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The text that the plug-in's TinyXML loaders parse from a file's bytes: its line ends made LF, as TinyXML's own
// file load gives them, then the zero bytes behind it on which a lead byte's step lands (TinyXML steps over a
// multibyte character without looking for the end of the text, and over a zero byte inside it, into the rest of
// the text, which stays), then the terminator.
inline std::vector<char> TinyXmlParsedText(std::string_view bytes)
{
    std::vector<char> buffer;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        if (bytes[at] != '\r')
            buffer.push_back(bytes[at]);
        else if (at + 1 >= bytes.size() || bytes[at + 1] != '\n')
            buffer.push_back('\n');
    }
    return buffer;
}

// Parses the text of TinyXmlParsedText into the document in TinyXML's default encoding.
inline void ParseTinyXml(std::vector<char> text, TiXmlDocument& document)
{
    text.resize(text.size() + 4, '\0');
    document.Parse(text.data(), nullptr, TIXML_DEFAULT_ENCODING);
}

// The report with which the plug-in's TinyXML loaders refuse the file's bytes, or none when they parse it
// into the document: a file nested deeper than the readers' limit is refused before it is parsed.
inline std::optional<std::string> TinyXmlRefusal(
    std::string_view bytes, const std::string& path, TiXmlDocument& document)
{
    std::vector<char> text = TinyXmlParsedText(bytes);
    if (std::optional<XmlTextPosition> tooDeep
        = FindTooDeepElement(std::string_view(text.data(), text.size()), XmlParser::TinyXml))
        return "XMLException Error at file \"" + path + "\", line " + std::to_string(tooDeep->line) + ", column "
            + std::to_string(tooDeep->column) + "\n   Message: " + XmlDepthMessage();
    ParseTinyXml(std::move(text), document);
    if (!document.Error())
        return std::nullopt;
    return "XMLException Error at file \"" + path + "\", line " + std::to_string(document.ErrorRow()) + ", column "
        + std::to_string(document.ErrorCol()) + "\n   Message: " + document.ErrorDesc();
}

// The element's text as TinyXML gives it: the value of its first child when that child is text, as a C
// text (TinyXML keeps a zero byte that it stepped over, and its C interface ends the text there).
inline std::string ElementText(const TiXmlElement& element)
{
    const TiXmlNode* first = element.FirstChild();
    const TiXmlText* text = first ? first->ToText() : nullptr;
    return text ? std::string(text->Value()) : std::string();
}

// The attribute as a C text, likewise; null when the element lacks it.
inline const char* AttributeText(const TiXmlElement& element, const char* name)
{
    const std::string* value = element.Attribute(std::string(name));
    return value ? value->c_str() : nullptr;
}
