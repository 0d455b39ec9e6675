// CommandRunner: runs the host's commands against the plug-in, one line each, and prints each result.
#pragma once

#include "hostapi/HostRecords.h"

#include <string>

class CommandRunner {
public:
    CommandRunner(PluginApiTable& table, StartPluginFunction start, FinishPluginFunction finish, HostInfo& host,
        ChipIdentity& chip, std::string pluginFile);

    // Runs one command line; false when the command is not understood.
    bool Run(const std::string& line);
    void Start();
    void Finish();

private:
    void Info();
    void Param(const std::string& name, int index, bool text);
    void Pages();
    void MemUsage();
    void Save(const std::string& path);

    PluginApiTable& m_table;
    StartPluginFunction m_start;
    FinishPluginFunction m_finish;
    HostInfo& m_host;
    ChipIdentity& m_chip;
    std::string m_pluginFile;
};
