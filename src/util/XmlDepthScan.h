// The nesting limit of the plug-in's XML readers, checked on a file's text before it is parsed.
//
// The XML parsers descend one call per element level, so a file nested a few thousand levels deep overflows the
// stack and ends the process. Every reader therefore refuses a file that holds an element at a level beyond
// kXmlDepthLimit (the root element is level 1) with its usual error report. The limit lies far above any real
// file (the bundled files nest seven levels at most) and far below the depth at which a parser's frames fill a
// stack, in a sanitizer build too.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

constexpr std::size_t kXmlDepthLimit = 256;

// Where a start tag lies in a text, counted from 1.
struct XmlTextPosition {
    unsigned long line = 0;
    unsigned long column = 0;
};

// The position of the first start tag that opens an element at a level beyond the limit, or none. Markup is read
// both ways a parser may read it: by the XML rules (comments, CDATA sections, processing instructions up to "?>",
// a DOCTYPE with its bracketed internal subset, quoted attribute values, empty-element tags), and leniently, where
// processing instructions, declarations and other markup end at their first '>'. Either reading that goes too
// deep refuses the text, so no parser can descend further than the limit.
std::optional<XmlTextPosition> FindTooDeepElement(std::string_view text, std::size_t limit = kXmlDepthLimit);

// The message with which a reader refuses such a file: "elements nested deeper than 256 levels".
std::string XmlDepthMessage();
