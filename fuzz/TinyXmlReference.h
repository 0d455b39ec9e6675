// What TinyXML makes of a file's bytes, parsed from memory as its file load parses them, and the report the
// plug-in gives for a file it cannot read.
#pragma once

#include <tinyxml.h>

#include <string>
#include <string_view>
#include <vector>

// TinyXML's parser steps over a multibyte character by its lead byte without looking for the terminator, so
// a lead byte among the last bytes of a file makes it read past the end of its buffer: what it then finds
// is chance, and no reference can be computed.
inline bool EndsInLeadByte(std::string_view bytes)
{
    for (std::size_t at = bytes.size() > 3 ? bytes.size() - 3 : 0; at < bytes.size(); ++at) {
        if (static_cast<unsigned char>(bytes[at]) >= 0xC0)
            return true;
    }
    return false;
}

// False when the document has an error (an empty text is one). As the file load does, line ends are
// normalised in place up to the first zero byte, which ends the text; the parser may step over it into the
// rest of the buffer, which is kept.
inline bool ParseLikeLoadFile(std::string_view bytes, TiXmlDocument& document)
{
    std::vector<char> buffer(bytes.begin(), bytes.end());
    buffer.resize(bytes.size() + 8, '\0'); // the terminator, and room for a lead byte's step
    std::size_t read = 0;
    std::size_t write = 0;
    while (buffer[read] != '\0') {
        if (buffer[read] == '\r') {
            buffer[write++] = '\n';
            if (buffer[++read] == '\n')
                ++read;
        } else {
            buffer[write++] = buffer[read++];
        }
    }
    buffer[write] = '\0';
    document.Parse(buffer.data(), nullptr, TIXML_DEFAULT_ENCODING);
    return !document.Error();
}

// "XMLException Error at file "PATH", line R, column C", a line break, three blanks and "Message: ".
inline std::string TinyXmlReport(const std::string& path, const TiXmlDocument& document)
{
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
