#include "platform/ModuleRegistry.h"

#include <dlfcn.h>
#include <filesystem>
#include <sys/auxv.h>

namespace ModuleRegistry {

namespace {

    // The running program's own module is MFC's resource module until someone sets another, as an
    // application's is: a guard that puts back only a handle that is not null then finds one to put back.
    Registry* NewRegistry()
    {
        auto* registry = new Registry;
        Dl_info info {};
        if (dladdr(reinterpret_cast<const void*>(getauxval(AT_PHDR)), &info)) {
            std::error_code error;
            std::string path = std::filesystem::read_symlink("/proc/self/exe", error).string();
            registry->resourceHandle = Add(*registry, std::move(path), info.dli_fbase, {}, nullptr).handle;
        }
        return registry;
    }

} // namespace

Registry& Instance()
{
    static Registry* registry = NewRegistry();
    return *registry;
}

Module* Find(HINSTANCE handle)
{
    if (!handle)
        return nullptr;
    for (auto& module : Instance().modules) {
        if (module->handle == handle)
            return module.get();
    }
    return nullptr;
}

Module& Add(
    Registry& registry, std::string path, const void* base, LibraryHandle library, const ResourceTable* resources)
{
    auto module = std::make_unique<Module>();
    module->handle = reinterpret_cast<HINSTANCE>(++registry.lastHandle << 4);
    module->path = std::move(path);
    module->base = base;
    module->library = std::move(library);
    module->resources = resources;
    registry.modules.push_back(std::move(module));
    return *registry.modules.back();
}

const ResourceTable* ResourcesOf(const LibraryHandle& library)
{
    auto function = reinterpret_cast<ResourceTableFunction>(library.Symbol(TQ6_RESOURCE_TABLE_SYMBOL));
    return function ? function() : nullptr;
}

} // namespace ModuleRegistry
