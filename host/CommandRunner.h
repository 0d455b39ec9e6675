// CommandRunner: runs the host's commands against the plug-in, one line each, and prints each result.
#pragma once

#include "frame/HostRecords.h"

#include <string>

class HostFrame;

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
    // With self, the query names as its requester the plug-in's own host connection.
    void Param(const std::string& name, int index, bool text, bool self);
    void Objects();
    // Request 0x800E "NAME" with the key as its subject; a query (operation 0) answers into an
    // integer that starts as the value, a set passes the value itself.
    void Periph(const std::string& name, const std::string& key, int operation, int value);
    // Request 0x800E "CFG_CPU_ZORB4" with a subject record of the name and the factor.
    void PeriphNet(const std::string& name, int operation, int factor);
    void Pages();
    void MemUsage();
    void Save(const std::string& path);

    // The host's main frame, which keeps what the plug-in sent.
    HostFrame* Frame() const;

    PluginApiTable& m_table;
    StartPluginFunction m_start;
    FinishPluginFunction m_finish;
    HostInfo& m_host;
    ChipIdentity& m_chip;
    std::string m_pluginFile;
};
