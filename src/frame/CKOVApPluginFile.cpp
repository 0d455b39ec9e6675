#include "frame/CKOVApPluginFile.h"

#include "util/TinyXmlError.h"
#include "util/TinyXmlFile.h"

#include <exception>
#include <tinyxml.h>

CKOVApPluginFile::~CKOVApPluginFile() = default;

bool CKOVApPluginFile::Load(const std::string& path, std::string& error)
{
    return LoadWithChipFile(path, error, nullptr);
}

bool CKOVApPluginFile::LoadWithChipFile(const std::string& path, std::string& error, std::string* chipFile)
{
    std::string expanded;
    TiXmlDocument document; // makes no allocation, so that a failure below still has a document to report from
    try {
        expanded = ExpandPathMacros(path, m_directories);
        if (!LoadTinyXmlFile(document, expanded, error))
            return false;
        const TiXmlElement* root = document.RootElement();
        if (!root) { // a declaration or comments only: no file names at all, which start-up should report
            error = TinyXmlErrorText(expanded, document, "The file holds no element.");
            return false;
        }
        if (const char* className = root->Attribute("class"))
            m_className = className;
        m_path = expanded;

        const struct {
            const char* tag;
            std::string* member;
        } elements[] = {
            { "DllFile", &m_dllFile },
            { "PavinFile", &m_pavinFile },
            { "CompilerDir", &m_compilerDir },
            { "KernelPlugin", &m_kernelPlugin },
            { "StyleSheet", &m_styleSheet },
            { "ChipFile", chipFile },
        };
        for (const TiXmlElement* element = root->FirstChildElement(); element;
             element = element->NextSiblingElement()) {
            for (const auto& known : elements) {
                if (known.member && element->ValueStr() == known.tag) {
                    const char* text = element->GetText();
                    *known.member = ExpandPathMacros(text ? text : "", m_directories);
                }
            }
        }
    } catch (const std::exception& exception) {
        // Memory ran out, in the parser or here, perhaps before the path was expanded; the parser may have no
        // description of its own then.
        error = TinyXmlErrorText(
            expanded.empty() ? path : expanded, document, document.Error() ? document.ErrorDesc() : exception.what());
        return false;
    }
    return true;
}

CKOVApPluginFileCpu::~CKOVApPluginFileCpu() = default;

bool CKOVApPluginFileCpu::Load(const std::string& path, std::string& error)
{
    return LoadWithChipFile(path, error, &m_chipFile);
}
