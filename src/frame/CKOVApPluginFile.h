// CKOVApPluginFile: the plug-in description file, which names the other files of the plug-in; and
// CKOVApPluginFileCpu, the record of a CPU plug-in, which adds the chip file.
#pragma once

#include "frame/PathMacros.h"

#include <string>

class CKOVApPluginFile {
public:
    CKOVApPluginFile() = default;
    CKOVApPluginFile(const CKOVApPluginFile&) = delete;
    CKOVApPluginFile& operator=(const CKOVApPluginFile&) = delete;
    virtual ~CKOVApPluginFile();

    const std::string& Path() const { return m_path; } // expanded path of the last file read
    const std::string& ClassName() const { return m_className; }
    const std::string& DllFile() const { return m_dllFile; }
    const std::string& PavinFile() const { return m_pavinFile; }
    const std::string& CompilerDir() const { return m_compilerDir; }
    const std::string& KernelPlugin() const { return m_kernelPlugin; }
    const std::string& StyleSheet() const { return m_styleSheet; }

    // Reads the file at the macro-expanded path; every element's text is macro-expanded too, and of an element
    // given twice the last counts. False with the report in the error text when the file cannot be read or holds
    // no element, leaving the record as it was; a read cut short by lack of memory keeps what it had read.
    virtual bool Load(const std::string& path, std::string& error);

    // The directories that the path macros stand for, in every later Load.
    void SetMacroDirectories(const PathMacroDirectories& directories) { m_directories = directories; }

protected:
    // Load, reading the element ChipFile into the text when one is given.
    bool LoadWithChipFile(const std::string& path, std::string& error, std::string* chipFile);

private:
    PathMacroDirectories m_directories;
    std::string m_path;
    std::string m_className;
    std::string m_dllFile;
    std::string m_pavinFile;
    std::string m_compilerDir;
    std::string m_kernelPlugin;
    std::string m_styleSheet;
};

class CKOVApPluginFileCpu final : public CKOVApPluginFile {
public:
    CKOVApPluginFileCpu() = default;
    ~CKOVApPluginFileCpu() override;

    bool Load(const std::string& path, std::string& error) override;

    const std::string& ChipFile() const { return m_chipFile; }

private:
    std::string m_chipFile;
};
