#include "PluginLibrary.h"

#include <dlfcn.h>

bool PluginLibrary::Load(const std::string& path, std::string& error)
{
    m_library = LibraryHandle(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m_library) {
        error = m_library.Error();
        return false;
    }
    getPluginApi = reinterpret_cast<GetPluginApiFunction>(m_library.Symbol("GetPluginApi"));
    startPlugin = reinterpret_cast<StartPluginFunction>(m_library.Symbol("KOVApStartPlugin"));
    finishPlugin = reinterpret_cast<FinishPluginFunction>(m_library.Symbol("KOVApFinishPlugin"));
    if (!getPluginApi || !startPlugin || !finishPlugin) {
        error = "the library lacks GetPluginApi, KOVApStartPlugin or KOVApFinishPlugin";
        return false;
    }
    return true;
}
