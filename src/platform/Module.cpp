#include "platform/Module.h"

#include "platform/CodePage.h"
#include "platform/Resources.h"

#include <algorithm>
#include <cstring>
#include <dlfcn.h>
#include <filesystem>
#include <link.h>
#include <map>
#include <memory>
#include <sys/auxv.h>
#include <vector>

namespace {

struct Image {
    ImageSize size;
};

// Module handles are tokens, never addresses: a freed handle stays unknown and is never reused.
struct Module {
    HINSTANCE handle = nullptr;
    std::string path;
    const void* base = nullptr;
    void* library = nullptr; // dlopen handle of a library loaded through AfxLoadLibrary
    const ResourceTable* resources = nullptr;
    std::map<UINT, std::string> strings; // code page 932, converted on first use
    std::vector<std::unique_ptr<Image>> images;
};

struct ModuleRegistry {
    std::vector<std::unique_ptr<Module>> modules;
    std::uintptr_t lastHandle = 0;
    HINSTANCE resourceHandle = nullptr;
    std::vector<std::unique_ptr<CDynLinkLibrary>> extensionLibraries;
};

Module& AddModule(
    ModuleRegistry& registry, std::string path, const void* base, void* library, const ResourceTable* resources)
{
    auto module = std::make_unique<Module>();
    module->handle = reinterpret_cast<HINSTANCE>(++registry.lastHandle << 4);
    module->path = std::move(path);
    module->base = base;
    module->library = library;
    module->resources = resources;
    registry.modules.push_back(std::move(module));
    return *registry.modules.back();
}

// The running program's own module is MFC's resource module until someone sets another, as an
// application's is: a guard that puts back only a handle that is not null then finds one to put back.
ModuleRegistry* NewRegistry()
{
    auto* registry = new ModuleRegistry;
    Dl_info info {};
    if (dladdr(reinterpret_cast<const void*>(getauxval(AT_PHDR)), &info)) {
        std::error_code error;
        std::string path = std::filesystem::read_symlink("/proc/self/exe", error).string();
        registry->resourceHandle = AddModule(*registry, std::move(path), info.dli_fbase, nullptr, nullptr).handle;
    }
    return registry;
}

// Never destroyed: libraries unloaded at exit still reach it from their own shut-down.
ModuleRegistry& Registry()
{
    static ModuleRegistry* registry = NewRegistry();
    return *registry;
}

Module* FindModule(HINSTANCE handle)
{
    if (!handle)
        return nullptr;
    for (auto& module : Registry().modules) {
        if (module->handle == handle)
            return module.get();
    }
    return nullptr;
}

const ResourceTable* ResourcesOf(void* library)
{
    auto function = reinterpret_cast<ResourceTableFunction>(dlsym(library, TQ6_RESOURCE_TABLE_SYMBOL));
    return function ? function() : nullptr;
}

const ResourceImage* FindImage(const ResourceImage* images, std::size_t count, UINT id)
{
    for (std::size_t i = 0; i < count; ++i) {
        if (images[i].id == id)
            return &images[i];
    }
    return nullptr;
}

void* MakeImage(Module& module, const ResourceImage& source, int width, int height)
{
    auto image = std::make_unique<Image>();
    image->size = { width > 0 ? width : source.width, height > 0 ? height : source.height, source.bitsPerPixel };
    module.images.push_back(std::move(image));
    return module.images.back().get();
}

constexpr const char* kStringFileInfo = "\\StringFileInfo\\";

} // namespace

HINSTANCE AfxModuleFromAddress(const void* address)
{
    Dl_info info {};
    if (!dladdr(address, &info) || !info.dli_fbase)
        return nullptr;
    const std::string path = info.dli_fname ? info.dli_fname : "";
    auto& modules = Registry().modules;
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
    const ResourceTable* resources = nullptr;
    if (void* library = dlopen(info.dli_fname, RTLD_LAZY | RTLD_NOLOAD)) {
        resources = ResourcesOf(library);
        dlclose(library);
    }
    return AddModule(Registry(), path, info.dli_fbase, nullptr, resources).handle;
}

DWORD GetModuleFileName(HMODULE handle, char* buffer, DWORD size)
{
    const Module* module = FindModule(handle);
    if (!module || !buffer || size == 0)
        return 0;
    std::size_t count = std::min<std::size_t>(module->path.size(), size - 1);
    std::memcpy(buffer, module->path.data(), count);
    buffer[count] = '\0';
    return static_cast<DWORD>(count);
}

HINSTANCE AfxLoadLibrary(LPCTSTR path)
{
    if (!path || !*path)
        return nullptr;
    void* library = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return nullptr;
    const void* base = nullptr;
    link_map* map = nullptr;
    if (dlinfo(library, RTLD_DI_LINKMAP, &map) == 0 && map)
        base = reinterpret_cast<const void*>(map->l_addr);
    return AddModule(Registry(), path, base, library, ResourcesOf(library)).handle;
}

BOOL AfxFreeLibrary(HINSTANCE handle)
{
    auto& modules = Registry().modules;
    auto found = std::find_if(modules.begin(), modules.end(),
        [handle](const std::unique_ptr<Module>& module) { return module->handle == handle && module->library; });
    if (found == modules.end())
        return FALSE;
    void* library = (*found)->library;
    modules.erase(found);
    return dlclose(library) == 0 ? TRUE : FALSE;
}

HINSTANCE AfxGetResourceHandle() { return Registry().resourceHandle; }

void AfxSetResourceHandle(HINSTANCE module) { Registry().resourceHandle = module; }

BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module)
{
    if (!module)
        return FALSE;
    state.hModule = module;
    state.hResource = module;
    state.bInitialized = TRUE;
    return TRUE;
}

void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state)
{
    auto& libraries = Registry().extensionLibraries;
    libraries.erase(
        std::remove_if(libraries.begin(), libraries.end(),
            [&state](const std::unique_ptr<CDynLinkLibrary>& library) { return library->ExtensionModule() == &state; }),
        libraries.end());
    state = AFX_EXTENSION_MODULE {};
}

CDynLinkLibrary::CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL systemLibrary)
    : m_state(&state)
    , m_resource(state.hResource)
    , m_systemLibrary(systemLibrary)
{
    // The newest library is searched first, as MFC adds each one at the head of its list.
    auto& libraries = Registry().extensionLibraries;
    libraries.emplace(libraries.begin(), this);
}

CDynLinkLibrary::~CDynLinkLibrary() = default;

namespace {

// The text of the id in one module only; null when that module has none.
const std::string* FindModuleString(HINSTANCE handle, UINT id)
{
    Module* module = FindModule(handle);
    if (!module || !module->resources)
        return nullptr;
    auto cached = module->strings.find(id);
    if (cached != module->strings.end())
        return &cached->second;
    const ResourceTable& table = *module->resources;
    for (std::size_t i = 0; i < table.stringCount; ++i) {
        if (table.strings[i].id == id)
            return &module->strings.emplace(id, Utf8ToCp932(table.strings[i].text)).first->second;
    }
    return nullptr;
}

} // namespace

const std::string* AfxFindString(UINT id)
{
    if (const std::string* text = FindModuleString(AfxGetResourceHandle(), id))
        return text;
    for (auto& library : Registry().extensionLibraries) {
        if (const std::string* text = FindModuleString(library->ResourceModule(), id))
            return text;
    }
    return nullptr;
}

namespace {

// The version block: "<sub-block>\0<value in code page 932>\0" pairs, one per version string.
std::string ReadVersionBlock(LPCTSTR path)
{
    std::string block;
    if (!path || !*path)
        return block;
    void* library = dlopen(path, RTLD_LAZY | RTLD_LOCAL);
    if (!library)
        return block;
    if (const ResourceTable* resources = ResourcesOf(library)) {
        for (std::size_t i = 0; i < resources->versionStringCount; ++i) {
            const ResourceVersionString& entry = resources->versionStrings[i];
            block += std::string(kStringFileInfo) + entry.table + "\\" + entry.key;
            block += '\0';
            block += Utf8ToCp932(entry.value);
            block += '\0';
        }
    }
    dlclose(library);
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

int GetSystemMetrics(int index) { return index == SM_CXSMICON || index == SM_CYSMICON ? 16 : 0; }

void* LoadImage(HINSTANCE handle, UINT id, UINT type, int width, int height, UINT)
{
    Module* module = FindModule(handle);
    if (!module || !module->resources)
        return nullptr;
    const ResourceTable& table = *module->resources;
    const ResourceImage* source = type == IMAGE_ICON ? FindImage(table.icons, table.iconCount, id)
                                                     : FindImage(table.bitmaps, table.bitmapCount, id);
    return source ? MakeImage(*module, *source, width, height) : nullptr;
}

HBITMAP LoadBitmap(HINSTANCE module, UINT id)
{
    return static_cast<HBITMAP>(LoadImage(module, id, IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR));
}

ImageSize GetImageSize(const void* image)
{
    for (auto& module : Registry().modules) {
        for (auto& candidate : module->images) {
            if (candidate.get() == image)
                return candidate->size;
        }
    }
    return {};
}
