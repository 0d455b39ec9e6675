// CTAVFileVersion: the version strings of a library file, as its Japanese string table holds them.
#pragma once

#include <string>

class CTAVFileVersion {
public:
    CTAVFileVersion() = default;
    CTAVFileVersion(const CTAVFileVersion&) = default;
    CTAVFileVersion& operator=(const CTAVFileVersion&) = default;
    virtual ~CTAVFileVersion();

    // The strings of the file's table 041104b0, whatever the user interface's language; a string the table
    // lacks, and every string of a file without version information, is empty. Texts are in code page 932.
    static CTAVFileVersion Read(const std::string& path);

    const std::string& ProductName() const { return m_productName; }
    const std::string& FileVersion() const { return m_fileVersion; }
    const std::string& LegalCopyright() const { return m_legalCopyright; }
    const std::string& SpecialBuild() const { return m_specialBuild; }
    const std::string& FileDescription() const { return m_fileDescription; }

private:
    std::string m_productName;
    std::string m_fileVersion;
    std::string m_legalCopyright;
    std::string m_specialBuild;
    std::string m_fileDescription;
};
