#include "PluginLibrary.h"

#include <dlfcn.h>

PluginLibrary::~PluginLibrary()
{
    if (m_handle)
        dlclose(m_handle);
}

bool PluginLibrary::Load(const std::string& path, std::string& error)
{
    m_handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m_handle) {
        error = dlerror();
        return false;
    }
    getPluginApi = reinterpret_cast<GetPluginApiFunction>(dlsym(m_handle, "GetPluginApi"));
    startPlugin = reinterpret_cast<StartPluginFunction>(dlsym(m_handle, "KOVApStartPlugin"));
    finishPlugin = reinterpret_cast<FinishPluginFunction>(dlsym(m_handle, "KOVApFinishPlugin"));
    if (!getPluginApi || !startPlugin || !finishPlugin) {
        error = "the library lacks GetPluginApi, KOVApStartPlugin or KOVApFinishPlugin";
        return false;
    }
    return true;
}
