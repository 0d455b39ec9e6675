#include "FuzzSupport.h"

#include "platform/MessageBox.h"
#include "util/XmlDepthScan.h"

#include <boost/property_tree/xml_parser.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

std::vector<std::string> g_boxes; // the boxes shown while any counter lives
int g_counters = 0;

int ObserveBox(const char* text, const char*, UINT)
{
    g_boxes.emplace_back(text ? text : "");
    return IDOK;
}

} // namespace

void FuzzFail(const char* file, int line, const char* condition, const std::string& message)
{
    std::fprintf(stderr, "%s:%d: check failed: %s\n  %s\n", file, line, condition, message.c_str());
    std::abort();
}

std::string Printable(std::string_view text)
{
    std::string shown;
    for (unsigned char c : text) {
        if (c >= 0x20 && c < 0x7F) {
            shown += static_cast<char>(c);
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            shown += escaped;
        }
    }
    return shown;
}

const std::string& ScratchDirectory()
{
    static const struct Scratch {
        Scratch()
        {
            std::string pattern = (std::filesystem::temp_directory_path() / "tq6fuzz.XXXXXX").string();
            FUZZ_CHECK(mkdtemp(pattern.data()), "cannot make the scratch directory");
            path = pattern;
        }
        ~Scratch()
        {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
        std::string path;
    } scratch;
    return scratch.path;
}

std::string ScratchFile(const std::string& name)
{
    std::filesystem::path path = std::filesystem::path(ScratchDirectory()) / name;
    std::filesystem::create_directories(path.parent_path());
    return path.string();
}

void WriteFileBytes(const std::string& path, std::string_view bytes)
{
    std::ofstream stream(path, std::ios::binary | std::ios::trunc);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    FUZZ_CHECK(stream.flush().good(), "cannot write " + path);
}

std::string ReadFileBytes(const std::string& path)
{
    std::ifstream stream(path, std::ios::binary);
    FUZZ_CHECK(stream.good(), "cannot read " + path);
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

BoxCounter::BoxCounter()
    : m_first(g_boxes.size())
    , m_previousObserver(SetMessageBoxObserver(&ObserveBox))
{
    ++g_counters;
}

BoxCounter::~BoxCounter()
{
    if (--g_counters == 0)
        g_boxes.clear();
    SetMessageBoxObserver(m_previousObserver);
}

std::size_t BoxCounter::Count() const { return g_boxes.size() - m_first; }

std::string BoxCounter::Texts() const
{
    std::string texts;
    for (std::size_t at = m_first; at < g_boxes.size(); ++at)
        texts += g_boxes[at] + "\n";
    return texts;
}

std::optional<boost::property_tree::ptree> ReadableXml(std::string_view text)
{
    namespace xml = boost::property_tree::xml_parser;
    if (FindTooDeepElement(text, XmlParser::PropertyTree) || FindNullCharacterReference(text))
        return std::nullopt;
    std::istringstream stream { std::string(text) };
    boost::property_tree::ptree tree;
    try {
        xml::read_xml(stream, tree, xml::no_comments | xml::trim_whitespace);
    } catch (const xml::xml_parser_error&) {
        return std::nullopt;
    }
    if (tree.empty())
        return std::nullopt;
    return tree;
}

const boost::property_tree::ptree* FirstNamedChild(const boost::property_tree::ptree& node, const std::string& name)
{
    for (const auto& [childName, child] : node) {
        if (childName == name)
            return &child;
    }
    return nullptr;
}
