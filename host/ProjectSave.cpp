#include "ProjectSave.h"

#include "platform/MessageBox.h"
#include "util/FileContents.h"
#include "util/PathUtilities.h"
#include "util/TinyXmlFile.h"

#include <tinyxml.h>

#include <cctype>
#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* kHostPart = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Tq6Project>\n  <Host name=\"tq6host\" "
                                  "version=\"1\"/>\n</Tq6Project>\n";

// The name as a URI reference: every byte but the unreserved ones as %XX.
std::string UriOf(const std::string& name)
{
    constexpr const char* kHex = "0123456789ABCDEF";
    std::string uri;
    for (const unsigned char byte : name) {
        if (std::isalnum(byte) || std::strchr("-._~", byte)) {
            uri += static_cast<char>(byte);
        } else {
            uri += '%';
            uri += kHex[byte >> 4];
            uri += kHex[byte & 0xF];
        }
    }
    return uri;
}

// The plug-in writes the file through a tree that keeps elements only, so the processing instruction of the host's
// part is put back behind the XML declaration of what the plug-in wrote.
std::string WithStyleSheet(const std::string& text, const std::string& styleSheetName)
{
    const std::string instruction = "<?xml-stylesheet type=\"text/xsl\" href=\"" + UriOf(styleSheetName) + "\"?>\n";
    std::size_t start = 0;
    if (text.rfind("<?xml ", 0) == 0) {
        start = text.find("?>");
        start = start == std::string::npos ? 0 : text.find_first_not_of("\r\n", start + 2);
        start = start == std::string::npos ? text.size() : start;
    }
    return text.substr(0, start) + (start > 0 && text[start - 1] != '\n' ? "\n" : "") + instruction
        + text.substr(start);
}

// While it lives, the plug-in's boxes name the user's file where they name the scratch file that stands for it: the
// plug-in names the path it was given, which the user never chose.
class BoxesNameTheFile {
public:
    BoxesNameTheFile(const std::string& scratch, const std::string& file)
    {
        s_scratch = "\"" + scratch + "\"";
        s_file = "\"" + file + "\"";
        s_previous = SetMessageBoxObserver(Show);
    }
    BoxesNameTheFile(const BoxesNameTheFile&) = delete;
    BoxesNameTheFile& operator=(const BoxesNameTheFile&) = delete;
    ~BoxesNameTheFile() { SetMessageBoxObserver(s_previous); }

private:
    static int Show(const char* text, const char* caption, UINT type)
    {
        std::string shown = text ? text : "";
        for (std::size_t at = shown.find(s_scratch); at != std::string::npos; at = shown.find(s_scratch, at)) {
            shown.replace(at, s_scratch.size(), s_file);
            at += s_file.size();
        }
        if (s_previous)
            return s_previous(shown.c_str(), caption, type);
        SetMessageBoxObserver(nullptr); // the default box, then this observer again
        const int button = MessageBox(nullptr, shown.c_str(), caption, type);
        SetMessageBoxObserver(Show);
        return button;
    }

    static inline MessageBoxObserver s_previous = nullptr;
    static inline std::string s_scratch;
    static inline std::string s_file;
};

// Why the path names no project file that the plug-in can write; empty when it does.
std::string NotAProjectFile(const std::string& path, const std::string& target)
{
    struct stat status { };
    if (GetFileName(target).empty() || (::stat(target.c_str(), &status) == 0 && S_ISDIR(status.st_mode)))
        return "cannot write \"" + path + "\": " + std::strerror(EISDIR);
    const std::string extension = GetFileExtension(GetFileName(target));
    if (extension != "qpx" && extension != "xml")
        return "cannot save \"" + path + "\": a project file is named *.qpx or *.xml";
    return std::string();
}

} // namespace

std::string StyleSheetName(const std::string& pluginFile)
{
    TiXmlDocument document;
    std::string error;
    if (!LoadTinyXmlFile(document, pluginFile, error) || !document.RootElement())
        return std::string();
    std::string styleSheet;
    for (const TiXmlElement* element = document.RootElement()->FirstChildElement("StyleSheet"); element;
         element = element->NextSiblingElement("StyleSheet"))
        styleSheet = element->GetText() ? element->GetText() : ""; // the last one counts, as for the plug-in
    return GetFileName(styleSheet);
}

ProjectSaveResult SaveProject(
    int (*saveProject)(const char* path), const std::string& path, const std::string& styleSheetName)
{
    const std::string target = NormalizeSeparators(path);
    ProjectSaveResult result;
    result.hostError = NotAProjectFile(path, target);
    if (!result.hostError.empty())
        return result;
    const std::string extension = GetFileExtension(GetFileName(target));
    std::string scratch;
    if (!CreateFileBeside(target, extension.size() + 1, kHostPart, scratch, result.hostError))
        return result;
    // The scratch file stands for the project file: when that may not be written, neither may the scratch file, and
    // the plug-in refuses it as it refuses the project file, with its box, before anything changes.
    if (!CheckFileReplaceable(target))
        ::chmod(scratch.c_str(), S_IRUSR);
    {
        const BoxesNameTheFile boxes(scratch, path);
        result.answer = saveProject(scratch.c_str());
    }
    if (result.answer != 1) {
        ::unlink(scratch.c_str());
        return result;
    }
    FileReplaceResult replaced;
    if (extension == "xml" && !styleSheetName.empty()) {
        std::string text;
        const bool read = ReadFileContents(scratch, text, result.hostError);
        ::unlink(scratch.c_str());
        if (!read) {
            result.answer = 0;
            return result;
        }
        replaced = ReplaceFileContents(target, WithStyleSheet(text, styleSheetName));
    } else {
        replaced = MoveFileContents(target, scratch); // the plug-in's file takes the project file's place
    }
    if (!replaced) {
        result.answer = 0;
        result.hostError = replaced.message;
    }
    return result;
}
