// CommandRunner: runs the host's commands against the plug-in, one line each, and prints each result.
#pragma once

#include "hostapi/HostRecords.h"

#include <string>

// What a command line came to; the host's exit status is built from these.
enum class CommandResult {
    Succeeded,
    Failed, // the command ran and its result line reports a failure
    NotUnderstood, // nothing was called
};

class CommandRunner {
public:
    CommandRunner(PluginApiTable& table, StartPluginFunction start, FinishPluginFunction finish, HostInfo& host,
        ChipIdentity& chip, std::string pluginFile);

    // Runs one command line; an empty line or a comment succeeds without calling anything.
    CommandResult Run(const std::string& line);
    CommandResult Start();
    void Finish();

private:
    CommandResult Info();
    CommandResult Param(const std::string& name, int index, bool text);
    CommandResult Pages();
    CommandResult MemUsage();
    bool Save(const std::string& path);

    PluginApiTable& m_table;
    StartPluginFunction m_start;
    FinishPluginFunction m_finish;
    HostInfo& m_host;
    ChipIdentity& m_chip;
    std::string m_pluginFile;
};
