// The pre-parse scan against the property tree's parser: for every text that the scan lets through and the
// parser reads, the scan counts at least the levels of the tree that the parser builds, and it finds a
// character reference to NUL exactly when a value of the tree holds that character.
#include "FuzzSupport.h"

#include "util/XmlDepthScan.h"

#include <boost/property_tree/xml_parser.hpp>

#include <sstream>
#include <utility>
#include <vector>

namespace {

using boost::property_tree::ptree;
namespace xml = boost::property_tree::xml_parser;

// The deepest level of an element in the tree (an element's attributes are no level), and whether a text or
// an attribute value holds a zero byte; walked without recursion.
std::pair<std::size_t, bool> Levels(const ptree& tree)
{
    std::size_t deepest = 0;
    bool null = false;
    std::vector<std::pair<const ptree*, std::size_t>> pending { { &tree, 0 } };
    while (!pending.empty()) {
        const auto [node, level] = pending.back();
        pending.pop_back();
        deepest = std::max(deepest, level);
        null = null || node->data().find('\0') != std::string::npos;
        for (const auto& [name, child] : *node) {
            if (name != xml::xmlattr<std::string>()) {
                pending.emplace_back(&child, level + 1);
                continue;
            }
            for (const auto& attribute : child)
                null = null || attribute.second.data().find('\0') != std::string::npos;
        }
    }
    return { deepest, null };
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text = InputText(data, size);
    if (FindTooDeepElement(text, XmlParser::PropertyTree))
        return 0; // the readers refuse it: the parser never sees it
    std::istringstream stream { std::string(text) };
    ptree tree;
    try {
        xml::read_xml(stream, tree, xml::no_comments | xml::trim_whitespace);
    } catch (const xml::xml_parser_error&) {
        return 0;
    }
    const auto [levels, null] = Levels(tree);
    FUZZ_CHECK(levels == 0 || FindTooDeepElement(text, XmlParser::PropertyTree, levels - 1),
        "the parser builds " + std::to_string(levels) + " levels, the scan counts fewer in " + Printable(text));
    FUZZ_CHECK(null == FindNullCharacterReference(text).has_value(),
        std::string(
            null ? "a value holds NUL, which the scan does not find" : "the scan finds a NUL that no value holds")
            + " in " + Printable(text));
    return 0;
}
