// CommandRunner: runs the host's commands against the plug-in, one line each, and prints each result.
#pragma once

#include "hostapi/HostRecords.h"

#include <string>

class HostFrame;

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
    // With self, the query names as its requester the plug-in's own host connection.
    CommandResult Param(const std::string& name, int index, bool text, bool self);
    CommandResult Objects();
    // Request 0x800E "NAME" with the key as its subject; a query (operation 0) answers into an
    // integer that starts as the value, a set passes the value itself.
    CommandResult Periph(const std::string& name, const std::string& key, int operation, int value);
    // Request 0x800E "CFG_CPU_ZORB4" with a subject record of the name and the factor.
    CommandResult PeriphNet(const std::string& name, int operation, int factor);
    CommandResult Pages();
    CommandResult MemUsage();
    bool Save(const std::string& path);

    // The host's main frame, which keeps what the plug-in sent.
    HostFrame* Frame() const;

    PluginApiTable& m_table;
    StartPluginFunction m_start;
    FinishPluginFunction m_finish;
    HostInfo& m_host;
    ChipIdentity& m_chip;
    std::string m_pluginFile;
};
