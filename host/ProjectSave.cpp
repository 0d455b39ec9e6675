#include "ProjectSave.h"

#include "util/FileContents.h"
#include "util/PathUtilities.h"
#include "util/TinyXmlFile.h"

#include <tinyxml.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <unistd.h>

namespace {

constexpr const char* kHostPart = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Tq6Project>\n  <Host name=\"tq6host\" "
                                  "version=\"1\"/>\n</Tq6Project>\n";

std::string Failure(const char* action, const std::string& path)
{
    return std::string("cannot ") + action + " \"" + path + "\": " + std::strerror(errno);
}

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

// An empty temporary project file beside the path, named with the path's extension; its name, or empty.
std::string CreateTemporaryProject(const std::string& path, std::string& error)
{
    const std::size_t nameStart = path.rfind('/') + 1; // 0 when there is no '/'
    const std::string extension = GetFileExtension(path.substr(nameStart));
    const std::string suffix = extension.empty() ? std::string() : "." + extension;
    std::string temporary = path.substr(0, path.size() - suffix.size()) + ".save-XXXXXX" + suffix;
    const int descriptor = ::mkstemps(temporary.data(), static_cast<int>(suffix.size()));
    if (descriptor < 0) {
        error = Failure("create a temporary file beside", path);
        return std::string();
    }
    ::close(descriptor);
    return temporary;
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
    std::string target = path;
    std::replace(target.begin(), target.end(), '\\', '/');
    ProjectSaveResult result;
    const std::string temporary = CreateTemporaryProject(target, result.hostError);
    if (temporary.empty())
        return result;
    const FileReplaceResult hostPart = ReplaceFileContents(temporary, kHostPart);
    if (!hostPart) {
        result.hostError = hostPart.message;
    } else if ((result.answer = saveProject(temporary.c_str())) == 1) {
        std::string text;
        if (!ReadFileContents(temporary, text, result.hostError)) {
            result.answer = 0;
        } else {
            if (GetFileExtension(GetFileName(target)) == "xml" && !styleSheetName.empty())
                text = WithStyleSheet(text, styleSheetName);
            const FileReplaceResult replaced = ReplaceFileContents(target, text);
            if (!replaced) {
                result.answer = 0;
                result.hostError = replaced.message;
            }
        }
    }
    ::unlink(temporary.c_str());
    return result;
}
