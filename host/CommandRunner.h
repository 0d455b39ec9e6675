// CommandRunner: runs the host's commands against the plug-in, one line each, and prints each result.
#pragma once

#include "hostapi/HostRecords.h"

#include <optional>
#include <string>
#include <vector>

class CDialog;
class HostFrame;

// What a command line came to; the host's exit status is built from these.
enum class CommandResult {
    Succeeded,
    Failed, // the command ran and its result line reports a failure
    NotUnderstood, // nothing was called
};

class CommandRunner {
public:
    // The runner takes the modal dialogs' input from the commands: only one runner lives at a time.
    CommandRunner(PluginApiTable& table, StartPluginFunction start, FinishPluginFunction finish, HostInfo& host,
        ChipIdentity& chip, std::string pluginFile, std::vector<std::string> commands);
    ~CommandRunner();
    CommandRunner(const CommandRunner&) = delete;
    CommandRunner& operator=(const CommandRunner&) = delete;

    // Runs the next command; false when none is left or one was not understood (which stops the rest).
    bool RunNext();
    bool Failed() const { return m_failed; }
    // The index of the command that was not understood.
    std::optional<std::size_t> NotUnderstood() const { return m_notUnderstood; }
    CommandResult Start();
    void Finish();

private:
    // Runs one command line; an empty line or a comment succeeds without calling anything.
    CommandResult Run(const std::string& line);
    // The commands a person gives a page or dialog; nullopt when the line is not one of them.
    std::optional<CommandResult> RunPageCommand(const std::vector<std::string>& words, const std::string& line);
    // The open dialog, else the active page's window; null (and nothing printed) when there is neither.
    HWND Target(std::string& title);
    // One input of the modal dialog's loop: the next command, or the system menu's close when none is left.
    bool PumpDialog(CDialog& dialog);
    static bool Pump(CDialog& dialog);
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
    std::vector<std::string> m_commands;
    std::size_t m_next = 0;
    bool m_failed = false;
    std::optional<std::size_t> m_notUnderstood;
    int m_activePage = -1; // the page the host last activated; -1 after a project operation
    std::vector<HWND> m_dialogs; // the open modal dialogs, the innermost last
};
