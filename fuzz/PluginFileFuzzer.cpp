// The plug-in description file: a record that reads a file keeps its texts when the file cannot be read,
// with TinyXML's report of it, and otherwise takes the last text of each element it knows, with the path
// macros expanded, as a second walk over the parsed document finds them.
#include "FuzzSupport.h"
#include "TinyXmlReference.h"

#include "frame/CKOVApPluginFile.h"

#include <array>

namespace {

const PathMacroDirectories kDirectories { "/host/root", "/host/cfg" };

// The texts the record holds before each load, all different, so that an untouched one is seen.
constexpr const char* kPrevious = "<Plugin class=\"previous\"><DllFile>dll</DllFile><PavinFile>pavin</PavinFile>"
                                  "<CompilerDir>compiler</CompilerDir><KernelPlugin>kernel</KernelPlugin>"
                                  "<StyleSheet>style</StyleSheet><ChipFile>chips</ChipFile></Plugin>";

constexpr std::array kTags { "DllFile", "PavinFile", "CompilerDir", "KernelPlugin", "StyleSheet", "ChipFile" };

struct Texts {
    std::string path;
    std::string className;
    std::array<std::string, kTags.size()> elements;

    bool operator==(const Texts& other) const
    {
        return path == other.path && className == other.className && elements == other.elements;
    }
};

std::string Show(const Texts& texts)
{
    std::string shown = "path \"" + Printable(texts.path) + "\" class \"" + Printable(texts.className) + "\"";
    for (std::size_t tag = 0; tag < kTags.size(); ++tag)
        shown += std::string(" ") + kTags[tag] + " \"" + Printable(texts.elements[tag]) + "\"";
    return shown;
}

Texts TextsOf(const CKOVApPluginFileCpu& record)
{
    return { record.Path(), record.ClassName(),
        { record.DllFile(), record.PavinFile(), record.CompilerDir(), record.KernelPlugin(), record.StyleSheet(),
            record.ChipFile() } };
}

std::vector<std::string> Components(const std::string& path)
{
    std::vector<std::string> components;
    std::string component;
    for (char c : path + '/') {
        if (c == '/' || c == '\\') {
            if (!component.empty())
                components.push_back(component);
            component.clear();
        } else {
            component += c;
        }
    }
    return components;
}

// The path macros as the host's directories give them: the first component only, joined with '/'.
std::string ReferenceExpansion(const std::string& path)
{
    std::vector<std::string> components = Components(path);
    const bool absolute = !path.empty() && (path.front() == '/' || path.front() == '\\');
    if (components.empty())
        return absolute ? "/" : "";
    const std::string& first = components.front();
    std::string joined;
    if (first == "$(TQ6_ROOT)")
        joined = kDirectories.root;
    else if (first == "$(TQ6_CFG)")
        joined = kDirectories.configuration;
    else if (first == "$(TQ6_CFG_BLV)")
        joined = kDirectories.configuration + "/Balvony";
    else if (first == "$(TQ6_CFG_MRV)")
        joined = kDirectories.configuration + "/Morvanel";
    else
        joined = (absolute ? "/" : "") + first;
    for (std::size_t at = 1; at < components.size(); ++at)
        joined += "/" + components[at];
    return joined;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string previousPath = [] {
        const std::string path = ScratchFile("previous.xml");
        WriteFileBytes(path, kPrevious);
        return path;
    }();
    static const std::string path = ScratchFile("plugin.xml");
    const std::string_view bytes = InputText(data, size);
    WriteFileBytes(path, bytes);

    CKOVApPluginFileCpu record;
    record.SetMacroDirectories(kDirectories);
    std::string error;
    FUZZ_CHECK(record.Load(previousPath, error), "the previous file does not load: " + error);
    const Texts previous = TextsOf(record);

    const bool loaded = record.Load(path, error);
    TiXmlDocument document;
    if (const std::optional<std::string> refusal = TinyXmlRefusal(bytes, path, document)) {
        FUZZ_CHECK(!loaded, "a file that TinyXML refuses loads");
        FUZZ_CHECK(error == *refusal, "the report is " + Printable(error) + "\n  not " + Printable(*refusal));
        FUZZ_CHECK(TextsOf(record) == previous, "a failed load changed the record");
        return 0;
    }
    const TiXmlElement* root = nullptr;
    for (const TiXmlNode* node = document.FirstChild(); node && !root; node = node->NextSibling())
        root = node->ToElement();
    if (!root) {
        FUZZ_CHECK(!loaded, "a file without an element loads");
        FUZZ_CHECK(TextsOf(record) == previous, "a file without an element changed the record");
        return 0;
    }
    FUZZ_CHECK(loaded, "a file that TinyXML reads does not load: " + error);

    Texts expected = previous;
    expected.path = path;
    if (const char* className = AttributeText(*root, "class"))
        expected.className = className;
    for (const TiXmlNode* node = root->FirstChild(); node; node = node->NextSibling()) {
        const TiXmlElement* element = node->ToElement();
        for (std::size_t tag = 0; element && tag < kTags.size(); ++tag) {
            if (element->ValueStr() == kTags[tag])
                expected.elements[tag] = ReferenceExpansion(ElementText(*element));
        }
    }
    FUZZ_CHECK(TextsOf(record) == expected, "the record holds " + Show(TextsOf(record)) + "\n  not " + Show(expected));
    return 0;
}
