// tq6host: a stand-in for the configurator host. It loads the plug-in, starts it, runs commands
// against its function table, prints every message and result, and finishes it.
#include "CommandRunner.h"
#include "HostFrame.h"
#include "ParseInt.h"
#include "PluginLibrary.h"

#include "platform/CodePage.h"
#include "platform/MessageBeep.h"
#include "platform/MessageBox.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Exit statuses: every command succeeded; a command failed or the plug-in reported an error; the host
// could not run the commands (a usage error, an unreadable commands file, a plug-in that does not load).
constexpr int kExitSucceeded = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

int s_alarmingBoxes = 0; // error and warning boxes shown so far

std::string ExecutableDirectory()
{
    char path[4096] = {};
    ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    std::string executable(path, length > 0 ? static_cast<std::size_t>(length) : 0);
    std::size_t slash = executable.rfind('/');
    return slash == std::string::npos ? std::string(".") : executable.substr(0, slash);
}

std::string DirectoryOf(const std::string& path)
{
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

const char* IconName(UINT type)
{
    switch (type & MB_ICONMASK) {
    case MB_ICONERROR:
        return "error";
    case MB_ICONQUESTION:
        return "question";
    case MB_ICONEXCLAMATION:
        return "exclamation";
    case MB_ICONINFORMATION:
        return "information";
    default:
        return "none";
    }
}

int PrintBox(const char* text, const char*, UINT type)
{
    const UINT icon = type & MB_ICONMASK;
    if (icon == MB_ICONERROR || icon == MB_ICONEXCLAMATION)
        ++s_alarmingBoxes;
    PrintLine(std::string("box ") + IconName(type) + " " + text);
    return IDOK;
}

void PrintBeep(UINT) { PrintLine("beep"); }

struct Options {
    bool help = false;
    std::string plugin;
    std::string pluginFile;
    std::string root;
    std::string cfg;
    int language = 1041;
    std::string vendor = "STMicroelectronics";
    std::string chip = "STM32F746NG";
    std::string target = "-";
    std::map<HostFrame::AnswerKey, std::string> answers;
    std::string commandsFile;
    std::vector<std::string> commands;
};

constexpr const char* kUsage
    = "usage: tq6host [--plugin FILE] [--plugin-file FILE] [--root DIR] [--cfg DIR] [--lang ID]\n"
      "               [--vendor TEXT] [--chip TEXT] [--target TEXT] [--answer [W:]NAME=VALUE]...\n"
      "               [COMMANDS-FILE | -e COMMAND...]\n"
      "       tq6host --help\n"
      "Runs the commands (from -e, else the commands file, else standard input) against the plug-in.\n";

constexpr const char* kUsageAfterCommands
    = "Numbers are decimal, or hexadecimal after 0x.\n"
      "Exit status: 0 when every command succeeded, 1 when a command failed or the plug-in showed an error\n"
      "or warning box or logged an error, 2 on a usage error, an unreadable commands file or a plug-in that\n"
      "cannot be loaded.\n";

// Reads "[W:]NAME=VALUE" into the answers; false when there is no '=', the name is empty or W is not a number.
bool ReadAnswer(const std::string& text, std::map<HostFrame::AnswerKey, std::string>& answers)
{
    const std::size_t equals = text.find('=');
    if (equals == std::string::npos)
        return false;
    const std::string key = text.substr(0, equals);
    const std::size_t colon = key.find(':');
    std::optional<WPARAM> target;
    if (colon != std::string::npos) {
        int number = 0;
        if (!ParseInt(key.substr(0, colon), number) || number < 0)
            return false;
        target = static_cast<WPARAM>(number);
    }
    const std::string name = colon == std::string::npos ? key : key.substr(colon + 1);
    if (name.empty())
        return false;
    answers[{ target, name }] = text.substr(equals + 1);
    return true;
}

// Reads the command line into the options; false with the reason on a usage error.
bool ParseOptions(int argc, char** argv, Options& options, std::string& error)
{
    const std::map<std::string, std::string*> texts { { "--plugin", &options.plugin },
        { "--plugin-file", &options.pluginFile }, { "--root", &options.root }, { "--cfg", &options.cfg },
        { "--vendor", &options.vendor }, { "--chip", &options.chip }, { "--target", &options.target } };
    const std::map<std::string, const char*> valueNames { { "--plugin", "FILE" }, { "--plugin-file", "FILE" },
        { "--root", "DIR" }, { "--cfg", "DIR" }, { "--vendor", "TEXT" }, { "--chip", "TEXT" }, { "--target", "TEXT" },
        { "--lang", "ID" }, { "--answer", "[W:]NAME=VALUE" }, { "-e", "COMMAND" } };
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        auto valueName = valueNames.find(option);
        if (option == "--help") {
            options.help = true;
        } else if (valueName != valueNames.end()) {
            if (i + 1 >= argc) {
                error = "option " + option + " needs a value (" + valueName->second + ")";
                return false;
            }
            const std::string value = argv[++i];
            if (auto text = texts.find(option); text != texts.end()) {
                *text->second = value;
            } else if (option == "--lang") {
                int language = 0;
                if (!ParseInt(value, language) || language < 0 || language > 0xFFFF) {
                    error = "option --lang takes a language number from 0 to 65535, not '" + value + "'";
                    return false;
                }
                options.language = language;
            } else if (option == "--answer") {
                if (!ReadAnswer(value, options.answers)) {
                    error = "option --answer takes [W:]NAME=VALUE, not '" + value + "'";
                    return false;
                }
            } else {
                options.commands.push_back(value);
            }
        } else if (option.size() > 1 && option[0] == '-') {
            error = "unknown option " + option;
            return false;
        } else if (!options.commandsFile.empty()) {
            error = "a second commands file " + option + " after " + options.commandsFile;
            return false;
        } else {
            options.commandsFile = option;
        }
    }
    if (!options.commandsFile.empty() && !options.commands.empty()) {
        error = "commands come from -e or from " + options.commandsFile + ", not both";
        return false;
    }
    std::string here = ExecutableDirectory();
    if (options.plugin.empty())
        options.plugin = here + "/stm32f7.so";
    if (options.pluginFile.empty())
        options.pluginFile = DirectoryOf(options.plugin) + "/stm32f7.plugin.xml";
    if (options.root.empty())
        options.root = here + "/root";
    if (options.cfg.empty())
        options.cfg = here + "/cfg";
    return true;
}

std::vector<std::string> ReadCommands(const Options& options)
{
    if (!options.commands.empty())
        return options.commands;
    std::ifstream file;
    std::istream* input = &std::cin;
    if (!options.commandsFile.empty()) {
        file.open(options.commandsFile);
        input = &file;
    }
    std::vector<std::string> lines;
    for (std::string line; std::getline(*input, line);)
        lines.push_back(line);
    return lines;
}

// Where a command came from, for the message that names it.
std::string CommandPlace(const Options& options, std::size_t index)
{
    if (!options.commands.empty())
        return "-e " + std::to_string(index + 1);
    return (options.commandsFile.empty() ? std::string("<stdin>") : options.commandsFile) + ":"
        + std::to_string(index + 1);
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    std::string error;
    if (!ParseOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "tq6host: %s\ntq6host: 'tq6host --help' prints the usage\n", error.c_str());
        return kExitUsage;
    }
    if (options.help) {
        std::fputs(kUsage, stdout);
        std::fputs(CommandRunner::CommandUsage().c_str(), stdout);
        std::fputs(kUsageAfterCommands, stdout);
        return kExitSucceeded;
    }
    if (!options.commandsFile.empty() && !std::ifstream(options.commandsFile)) {
        std::fprintf(stderr, "tq6host: cannot read %s\n", options.commandsFile.c_str());
        return kExitUsage;
    }
    SetMessageBoxObserver(PrintBox);
    SetBeepObserver(PrintBeep);

    HostFrame frame(options.answers);
    frame.Create(nullptr, "tq6host", WS_VISIBLE, RECT { 0, 0, 800, 600 }, nullptr, 0);

    PluginLibrary plugin;
    if (!plugin.Load(options.plugin, error)) {
        std::fprintf(stderr, "tq6host: cannot load %s: %s\n", options.plugin.c_str(), error.c_str());
        return kExitUsage;
    }
    PluginApiTable* table = plugin.getPluginApi();

    const std::string root = Utf8ToCp932(options.root);
    const std::string cfg = Utf8ToCp932(options.cfg);
    const std::string vendor = Utf8ToCp932(options.vendor);
    const std::string chipName = Utf8ToCp932(options.chip);
    const std::string target = Utf8ToCp932(options.target);
    HostInfo host { &frame, static_cast<std::uint16_t>(options.language), 0, root.c_str(), cfg.c_str() };
    ChipIdentity chip { vendor.c_str(), chipName.c_str(), target.c_str() };

    const std::vector<std::string> commands = ReadCommands(options);
    CommandRunner runner(
        *table, plugin.startPlugin, plugin.finishPlugin, host, chip, Utf8ToCp932(options.pluginFile), commands);
    bool failed = runner.Start() != CommandResult::Succeeded;
    while (runner.RunNext()) { }
    if (std::optional<std::size_t> index = runner.NotUnderstood()) {
        std::fprintf(stderr, "tq6host: %s: command not understood: %s\n", CommandPlace(options, *index).c_str(),
            commands[*index].c_str());
    }
    runner.Finish();
    if (runner.NotUnderstood())
        return kExitUsage;
    return failed || runner.Failed() || s_alarmingBoxes > 0 || frame.HasLoggedError() ? kExitFailed : kExitSucceeded;
}
