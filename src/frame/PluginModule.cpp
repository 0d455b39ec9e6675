#include "frame/PluginModule.h"

#include "platform/Module.h"
#include "util/PathUtilities.h"

namespace {

AFX_EXTENSION_MODULE s_extensionModule;
HINSTANCE s_pluginModule = nullptr;

// Stands in for the loader calling the entry point of a library.
__attribute__((constructor)) void AttachLibrary()
{
    DllMain(AfxModuleFromAddress(reinterpret_cast<const void*>(&AttachLibrary)), DLL_PROCESS_ATTACH, nullptr);
}

__attribute__((destructor)) void DetachLibrary() { DllMain(s_pluginModule, DLL_PROCESS_DETACH, nullptr); }

} // namespace

extern "C" BOOL DllMain(HINSTANCE module, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) {
        s_pluginModule = module;
        return AfxInitExtensionModule(s_extensionModule, module);
    }
    if (reason == DLL_PROCESS_DETACH)
        AfxTermExtensionModule(s_extensionModule);
    return TRUE;
}

AFX_EXTENSION_MODULE& PluginExtensionModule() { return s_extensionModule; }

HINSTANCE PluginModuleHandle() { return s_pluginModule; }

std::string GetPluginDirectory() { return GetModuleDirectory(s_pluginModule); }

std::string GetPluginPath() { return GetModulePath(s_pluginModule); }

HINSTANCE LoadResourceDll(WORD languageId)
{
    std::string path = GetModulePath(s_pluginModule);
    std::string name = GetParentPath(path) + "/" + RemoveFileExtension(GetFileName(path)) + "."
        + std::to_string(static_cast<unsigned>(languageId)) + ".so";
    return AfxLoadLibrary(name.c_str());
}
