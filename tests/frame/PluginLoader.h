// Loads the built plug-in library as a host does and starts it against a frame of the test's own.
#pragma once

#include "host/PluginLibrary.h"
#include "hostapi/HostRecords.h"
#include "platform/CFrameWnd.h"

#include <string>

class RecordingFrame : public CFrameWnd {
public:
    int logs = 0;
    int unterminatedLogs = 0; // records whose text does not end with its zero at its length
    std::string lastLog;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

class PluginLoader {
public:
    // Loads the library at the path (the built plug-in when empty); the test fails when it cannot.
    explicit PluginLoader(const std::string& path = std::string());
    PluginLoader(const PluginLoader&) = delete;
    PluginLoader& operator=(const PluginLoader&) = delete;
    ~PluginLoader(); // finishes a plug-in still started

    // The host's root and configuration directories are the fixtures' unless given.
    int Start(const char* chip, const char* target, unsigned language = 1041,
        const std::string& pluginFile = TQ6_TEST_DATA_DIR "/frame/api-plugin.xml",
        const std::string& root = TQ6_TEST_DATA_DIR "/frame", const std::string& config = TQ6_TEST_DATA_DIR "/frame");
    void Finish();

    PluginApiTable* table = nullptr;
    RecordingFrame frame;

private:
    PluginLibrary m_plugin;
    std::string m_root;
    std::string m_config;
    ChipIdentity m_chip {};
    std::string m_chipName;
    std::string m_target;
};
