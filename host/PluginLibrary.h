// PluginLibrary: the plug-in library loaded with dlopen, and its three exports.
#pragma once

#include "hostapi/HostRecords.h"
#include "platform/LibraryHandle.h"

#include <string>

class PluginLibrary {
public:
    PluginLibrary() = default;
    PluginLibrary(const PluginLibrary&) = delete;
    PluginLibrary& operator=(const PluginLibrary&) = delete;

    // Loads the library and finds its exports; false with the loader's message when either fails.
    bool Load(const std::string& path, std::string& error);

    GetPluginApiFunction getPluginApi = nullptr;
    StartPluginFunction startPlugin = nullptr;
    FinishPluginFunction finishPlugin = nullptr;

private:
    LibraryHandle m_library;
};
