// The pre-parse scan against TinyXML: for every text that the scan lets through, the scan counts at least the
// levels of the document that TinyXML builds from it, whether the parse succeeds or stops at an error (an element
// that TinyXML has begun is in the document even then).
#include "FuzzSupport.h"
#include "TinyXmlReference.h"

#include <utility>
#include <vector>

namespace {

// The deepest level of an element in the document, walked without recursion.
std::size_t Levels(const TiXmlDocument& document)
{
    std::size_t deepest = 0;
    std::vector<std::pair<const TiXmlNode*, std::size_t>> pending { { &document, 0 } };
    while (!pending.empty()) {
        const auto [node, level] = pending.back();
        pending.pop_back();
        deepest = std::max(deepest, level);
        for (const TiXmlNode* child = node->FirstChild(); child; child = child->NextSibling())
            pending.emplace_back(child, child->ToElement() ? level + 1 : level);
    }
    return deepest;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<char> parsed = TinyXmlParsedText(InputText(data, size));
    const std::string_view text(parsed.data(), parsed.size());
    if (FindTooDeepElement(text, XmlParser::TinyXml))
        return 0; // the loaders refuse it: TinyXML never sees it
    TiXmlDocument document;
    ParseTinyXml(parsed, document);
    const std::size_t levels = Levels(document);
    FUZZ_CHECK(levels == 0 || FindTooDeepElement(text, XmlParser::TinyXml, levels - 1),
        "TinyXML builds " + std::to_string(levels) + " levels, the scan counts fewer in " + Printable(text));
    return 0;
}
