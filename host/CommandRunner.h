// CommandRunner: runs the host's commands against the plug-in, one line each, and prints each result.
#pragma once

#include "hostapi/HostRecords.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class CDialog;
class CWnd;
class CommandArguments;
class HostFrame;
class PageDriver;

// What a command line came to; the host's exit status is built from these.
enum class CommandResult {
    Succeeded,
    Failed, // the command ran and its result line reports a failure
    NotUnderstood, // nothing was called
};

class CommandRunner {
public:
    // Whether a command runs while a modal dialog that the plug-in opened is up: the page commands do, and act
    // on the dialog; the others are refused.
    enum class WhileDialog {
        Refused,
        Runs,
    };
    using Handler = CommandResult (CommandRunner::*)(const CommandArguments& arguments);
    // One command of the host: parsing, the dialog's filter and the usage all read these.
    struct Command {
        const char* name;
        const char* arguments; // as CommandArguments reads them
        WhileDialog whileDialog;
        Handler handler;
        const char* help; // the usage's line

        std::string Synopsis() const; // the name and the arguments, as the usage and the README write them
    };

    // The runner takes the modal dialogs' input from the commands: only one runner lives at a time.
    CommandRunner(PluginApiTable& table, StartPluginFunction start, FinishPluginFunction finish, HostInfo& host,
        ChipIdentity& chip, std::string pluginFile, std::vector<std::string> commands);
    ~CommandRunner();
    CommandRunner(const CommandRunner&) = delete;
    CommandRunner& operator=(const CommandRunner&) = delete;

    // Every command, in the order of the usage: those that run while a dialog is up last.
    static const std::vector<Command>& Commands();
    // The usage's list of the commands, a line each.
    static std::string CommandUsage();

    bool Failed() const { return m_failed; }
    // The index of the command that was not understood.
    std::optional<std::size_t> NotUnderstood() const { return m_notUnderstood; }

    // Runs the next command; false when none is left or one was not understood (which stops the rest).
    bool RunNext();
    CommandResult Start();
    void Finish();

private:
    // Runs one command line; an empty line or a comment succeeds without calling anything.
    CommandResult Run(const std::string& line);
    // One input of the modal dialog's loop: the next command, or the system menu's close when none is left.
    bool PumpDialog(CDialog& dialog);
    static bool Pump(CDialog& dialog);
    // The open dialog, else the active page's window; null (and nothing printed) when there is neither.
    HWND Target(std::string& title);
    // The host's main frame, which keeps what the plug-in sent.
    HostFrame* Frame() const;
    // What the person sees on top: the innermost open dialog, else the frame with its active page.
    CWnd* Shown() const;
    // Names on standard error the answer space that the plug-in wrote past, which fails the run.
    template <typename... Spaces> void CheckGuards(const Spaces&... spaces);

    // The handlers of the commands.
    CommandResult Info(const CommandArguments& arguments);
    CommandResult New(const CommandArguments& arguments);
    CommandResult Open(const CommandArguments& arguments);
    CommandResult OpenChip(const CommandArguments& arguments);
    CommandResult Save(const CommandArguments& arguments);
    CommandResult Generate(const CommandArguments& arguments);
    CommandResult Validate(const CommandArguments& arguments);
    // With self, the query names as its requester the plug-in's own host connection.
    CommandResult Param(const CommandArguments& arguments);
    // Request 0x800E "NAME" with the key as its subject; a query (operation 0) answers into an
    // integer that starts as the value, a set passes the value itself.
    CommandResult Periph(const CommandArguments& arguments);
    // Request 0x800E "CFG_CPU_ZORB4" with a subject record of the name and the factor.
    CommandResult PeriphNet(const CommandArguments& arguments);
    CommandResult Objects(const CommandArguments& arguments);
    CommandResult InitProject(const CommandArguments& arguments);
    CommandResult Pages(const CommandArguments& arguments);
    CommandResult Activate(const CommandArguments& arguments);
    CommandResult Store(const CommandArguments& arguments);
    CommandResult MemUsage(const CommandArguments& arguments);
    CommandResult Start(const CommandArguments& arguments);
    CommandResult Finish(const CommandArguments& arguments);
    CommandResult Show(const CommandArguments& arguments);
    CommandResult Set(const CommandArguments& arguments);
    CommandResult Type(const CommandArguments& arguments);
    CommandResult Paste(const CommandArguments& arguments);
    CommandResult Leave(const CommandArguments& arguments);
    CommandResult Click(const CommandArguments& arguments);
    CommandResult Select(const CommandArguments& arguments);
    CommandResult DoubleClick(const CommandArguments& arguments);
    CommandResult Tab(const CommandArguments& arguments);
    CommandResult Ok(const CommandArguments& arguments);
    CommandResult Cancel(const CommandArguments& arguments);
    // A person's action on the open dialog or the active page, which answers why it could not be done.
    CommandResult OnPage(
        const CommandArguments& arguments, const std::function<std::string(const PageDriver& page)>& action);
    // Prints the command line with ": done" for an empty reason, else with ": refused: " and the reason, which fails.
    CommandResult Done(const CommandArguments& arguments, const std::string& reason);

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
