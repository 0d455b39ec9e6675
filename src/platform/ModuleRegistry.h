// The platform's own registry of modules, shared by the module, resource, version and image
// functions of the platform library; nothing outside the platform library uses it.
#pragma once

#include "platform/Images.h"
#include "platform/LibraryHandle.h"
#include "platform/ResourceModule.h"
#include "platform/Resources.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ModuleRegistry {

struct Image {
    ImageSize size;
};

// Module handles are tokens, never addresses: a freed handle stays unknown and is never reused.
struct Module {
    HINSTANCE handle = nullptr;
    std::string path;
    const void* base = nullptr;
    LibraryHandle library; // of a library loaded through AfxLoadLibrary
    const ResourceTable* resources = nullptr;
    std::map<UINT, std::string> strings; // code page 932, converted on first use
    std::vector<std::unique_ptr<Image>> images;
};

struct Registry {
    std::vector<std::unique_ptr<Module>> modules;
    std::uintptr_t lastHandle = 0;
    HINSTANCE resourceHandle = nullptr;
    std::vector<std::unique_ptr<CDynLinkLibrary>> extensionLibraries;
};

// The one registry, made on first use and never destroyed: libraries unloaded at exit still reach
// it from their own shut-down.
Registry& Instance();
// The module of the handle; null for a handle that is unknown or gone.
Module* Find(HINSTANCE handle);
// Registers a module under a new handle.
Module& Add(
    Registry& registry, std::string path, const void* base, LibraryHandle library, const ResourceTable* resources);
// The resource table that the library exports; null when it has none.
const ResourceTable* ResourcesOf(const LibraryHandle& library);

} // namespace ModuleRegistry
