#include "platform/Module.h"

#include "platform/ModuleRegistry.h"
#include "platform/TextBuffer.h"

#include <algorithm>
#include <dlfcn.h>
#include <link.h>

using namespace ModuleRegistry;

HINSTANCE AfxModuleFromAddress(const void* address)
{
    Dl_info info {};
    if (!dladdr(address, &info) || !info.dli_fbase)
        return nullptr;
    const std::string path = info.dli_fname ? info.dli_fname : "";
    auto& modules = Instance().modules;
    for (auto& module : modules) {
        if (module->base == info.dli_fbase && !module->library && module->path == path)
            return module->handle;
    }
    // Another file at a module's address means that module's file was unloaded: its handle goes.
    modules.erase(std::remove_if(modules.begin(), modules.end(),
                      [&info](const std::unique_ptr<Module>& module) {
                          return module->base == info.dli_fbase && !module->library;
                      }),
        modules.end());
    const ResourceTable* resources = ResourcesOf(LibraryHandle(info.dli_fname, RTLD_LAZY | RTLD_NOLOAD));
    return Add(Instance(), path, info.dli_fbase, {}, resources).handle;
}

DWORD GetModuleFileName(HMODULE handle, char* buffer, DWORD size)
{
    const Module* module = Find(handle);
    return module ? static_cast<DWORD>(CopyCut(module->path, buffer, size)) : 0;
}

HINSTANCE AfxLoadLibrary(LPCTSTR path)
{
    if (!path || !*path)
        return nullptr;
    LibraryHandle library(path, RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return nullptr;
    const void* base = nullptr;
    link_map* map = nullptr;
    if (dlinfo(library.Get(), RTLD_DI_LINKMAP, &map) == 0 && map)
        base = reinterpret_cast<const void*>(map->l_addr);
    const ResourceTable* resources = ResourcesOf(library);
    return Add(Instance(), path, base, std::move(library), resources).handle;
}

BOOL AfxFreeLibrary(HINSTANCE handle)
{
    auto& modules = Instance().modules;
    auto found = std::find_if(modules.begin(), modules.end(),
        [handle](const std::unique_ptr<Module>& module) { return module->handle == handle && module->library; });
    if (found == modules.end())
        return FALSE;
    LibraryHandle library = std::move((*found)->library);
    modules.erase(found);
    return library.Close() ? TRUE : FALSE;
}
