#include "platform/ResourceModule.h"

#include "platform/CodePage.h"
#include "platform/ModuleRegistry.h"

#include <algorithm>

using namespace ModuleRegistry;

HINSTANCE AfxGetResourceHandle() { return Instance().resourceHandle; }

void AfxSetResourceHandle(HINSTANCE module) { Instance().resourceHandle = module; }

BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module)
{
    if (!module)
        return FALSE;
    state.hModule = module;
    state.hResource = module;
    return TRUE;
}

void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state)
{
    auto& libraries = Instance().extensionLibraries;
    libraries.erase(
        std::remove_if(libraries.begin(), libraries.end(),
            [&state](const std::unique_ptr<CDynLinkLibrary>& library) { return library->ExtensionModule() == &state; }),
        libraries.end());
    state = AFX_EXTENSION_MODULE {};
}

CDynLinkLibrary::CDynLinkLibrary(AFX_EXTENSION_MODULE& state)
    : m_state(&state)
    , m_resource(state.hResource)
{
    // The newest library is searched first, as MFC adds each one at the head of its list.
    auto& libraries = Instance().extensionLibraries;
    libraries.emplace(libraries.begin(), this);
}

CDynLinkLibrary::~CDynLinkLibrary() = default;

namespace {

// The text of the id in one module only; null when that module has none.
const std::string* FindModuleString(HINSTANCE handle, UINT id)
{
    Module* module = Find(handle);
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
    for (auto& library : Instance().extensionLibraries) {
        if (const std::string* text = FindModuleString(library->ResourceModule(), id))
            return text;
    }
    return nullptr;
}
