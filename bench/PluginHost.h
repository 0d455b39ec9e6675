// PluginHost: the plug-in library loaded and started as a host does, through its exports and function table,
// against a main frame that answers what the plug-in sends at the least cost a host could: no parameter is
// answered, log lines and kernel objects are counted.
#pragma once

#include "host/PluginLibrary.h"
#include "hostapi/HostRecords.h"
#include "platform/CFrameWnd.h"

#include <string>

class QuietFrame : public CFrameWnd {
public:
    int logs = 0;
    int errors = 0; // log lines of kind 3

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

class PluginHost {
public:
    // Loads DIRECTORY/stm32f7.so; throws std::runtime_error when it cannot. The directory is also the host's
    // root, and DIRECTORY/cfg its configuration directory.
    explicit PluginHost(std::string directory);
    PluginHost(const PluginHost&) = delete;
    PluginHost& operator=(const PluginHost&) = delete;
    ~PluginHost(); // finishes a plug-in still started

    // KOVApStartPlugin in Japanese with the bundled plug-in description file; its result.
    int Start(const std::string& chip, const std::string& target = "-");
    void Finish();

    PluginApiTable& Table() { return *m_table; }
    // The plug-in's pages, as request 0x8103 counts them, and the window of one (null when there is none).
    int PageCount();
    HWND PageWindow(int page);
    const std::string& Directory() const { return m_directory; }
    std::string PluginFile() const { return m_directory + "/stm32f7.plugin.xml"; }
    std::string ConfigDirectory() const { return m_directory + "/cfg"; }

    QuietFrame frame;

private:
    std::string m_directory;
    std::string m_config;
    PluginLibrary m_plugin;
    PluginApiTable* m_table = nullptr;
    bool m_started = false;
    ChipIdentity m_chip {};
    std::string m_chipName;
    std::string m_target;
};
