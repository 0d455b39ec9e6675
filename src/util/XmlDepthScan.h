// The checks that the plug-in's XML readers make on a file's text before they parse it.
//
// The XML parsers descend one call per element level, so a file nested a few thousand levels deep overflows the
// stack and ends the process. Every reader therefore refuses a file that holds an element at a level beyond
// kXmlDepthLimit (the root element is level 1) with its usual error report. The limit lies far above any real
// file (the bundled files nest seven levels at most) and far below the depth at which a parser's frames fill a
// stack, in a sanitizer build too.
//
// The scan reads the text as the parser reads it, byte by byte, by the parser's own rules and not by the XML
// rules: where the parser takes a byte into a name, steps over a byte after a multibyte lead byte or skips markup
// to its first '>', so does the scan. It therefore never counts fewer levels than the parser builds. Where the
// scan cannot tell how the parser will read the bytes (the encoding that TinyXML takes from a declaration), it
// follows each reading and counts the deepest.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

constexpr std::size_t kXmlDepthLimit = 256;

// The parser that a reader hands the text to.
enum class XmlParser {
    PropertyTree, // the description model's reader: projects, chip descriptions and their sub-descriptions
    TinyXml, // the plug-in description file and the chip file, in TinyXML's default encoding
};

// Where a start tag lies in a text, counted from 1.
struct XmlTextPosition {
    unsigned long line = 0;
    unsigned long column = 0;
};

// The position of the first start tag at which the parser enters an element at a level beyond the limit, or none.
// For TinyXML the text is the one it parses, its line ends made LF, and the parser finds zero bytes behind it.
std::optional<XmlTextPosition> FindTooDeepElement(
    std::string_view text, XmlParser parser, std::size_t limit = kXmlDepthLimit);

// The message with which a reader refuses such a file: "elements nested deeper than 256 levels".
std::string XmlDepthMessage();

// The position of the first character reference that the property tree's parser reads as the character NUL into
// an element's text or an attribute's value ("&#0;", "&#x0;", "&#;", or a number that wraps around to 0), or
// none. No XML file may hold that character, and no value can carry it: the plug-in's texts are C texts, and a
// save would write a bare zero byte, at which every reader's text ends.
std::optional<XmlTextPosition> FindNullCharacterReference(std::string_view text);

// The message with which the reader refuses such a file: "character reference to NUL".
std::string XmlNullCharacterMessage();
