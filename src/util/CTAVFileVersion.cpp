#include "util/CTAVFileVersion.h"

#include "platform/VersionInfo.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

namespace {

constexpr unsigned kJapanese = 1041;

} // namespace

CTAVFileVersion::~CTAVFileVersion() = default;

CTAVFileVersion CTAVFileVersion::Read(const std::string& path)
{
    CTAVFileVersion version;
    DWORD handle = 0;
    DWORD size = GetFileVersionInfoSize(path.c_str(), &handle);
    if (size == 0)
        return version;
    std::vector<char> block;
    try {
        // One zero byte more than the information ends the block's list of entries for VerQueryValue.
        block.assign(static_cast<std::size_t>(size) + 1, '\0');
    } catch (const std::bad_alloc&) {
        return version;
    }
    if (!GetFileVersionInfo(path.c_str(), handle, size, block.data()))
        return version;

    const struct {
        const char* key;
        std::string* text;
    } strings[] = {
        { "ProductName", &version.m_productName },
        { "FileVersion", &version.m_fileVersion },
        { "SpecialBuild", &version.m_specialBuild },
        { "LegalCopyright", &version.m_legalCopyright },
        { "FileDescription", &version.m_fileDescription },
    };
    for (const auto& string : strings) {
        char query[64];
        std::snprintf(query, sizeof query, "\\StringFileInfo\\%04X04b0\\%s", kJapanese, string.key);
        void* value = nullptr;
        UINT length = 0;
        if (VerQueryValue(block.data(), query, &value, &length) && value)
            string.text->assign(static_cast<const char*>(value), ::strnlen(static_cast<const char*>(value), length));
    }
    return version;
}
