#include "platform/VersionInfo.h"

#include "platform/CodePage.h"
#include "platform/LibraryHandle.h"
#include "platform/ModuleRegistry.h"

#include <cstring>
#include <dlfcn.h>
#include <string>

namespace {

constexpr const char* kStringFileInfo = "\\StringFileInfo\\";

// The version block: "<sub-block>\0<value in code page 932>\0" pairs, one per version string.
std::string ReadVersionBlock(LPCTSTR path)
{
    std::string block;
    if (!path || !*path)
        return block;
    LibraryHandle library(path, RTLD_LAZY | RTLD_LOCAL);
    if (const ResourceTable* resources = ModuleRegistry::ResourcesOf(library)) {
        for (std::size_t i = 0; i < resources->versionStringCount; ++i) {
            const ResourceVersionString& entry = resources->versionStrings[i];
            block += std::string(kStringFileInfo) + entry.table + "\\" + entry.key;
            block += '\0';
            block += Utf8ToCp932(entry.value);
            block += '\0';
        }
    }
    if (!block.empty())
        block += '\0'; // an empty sub-block ends the block
    return block;
}

} // namespace

DWORD GetFileVersionInfoSize(LPCTSTR path, DWORD* handle)
{
    if (handle)
        *handle = 0;
    return static_cast<DWORD>(ReadVersionBlock(path).size());
}

BOOL GetFileVersionInfo(LPCTSTR path, DWORD, DWORD length, void* data)
{
    std::string block = ReadVersionBlock(path);
    if (block.empty() || !data || length < block.size())
        return FALSE;
    std::memcpy(data, block.data(), block.size());
    return TRUE;
}

BOOL VerQueryValue(const void* block, LPCTSTR subBlock, void** buffer, UINT* length)
{
    if (!block || !subBlock || !buffer)
        return FALSE;
    const char* entry = static_cast<const char*>(block);
    // The block ends where an entry would begin with an empty sub-block.
    while (*entry) {
        const char* value = entry + std::strlen(entry) + 1;
        if (std::strcmp(entry, subBlock) == 0) {
            *buffer = const_cast<char*>(value);
            if (length)
                *length = static_cast<UINT>(std::strlen(value) + 1);
            return TRUE;
        }
        entry = value + std::strlen(value) + 1;
    }
    return FALSE;
}
