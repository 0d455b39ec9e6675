// tq6host: a stand-in for the configurator host. It loads the plug-in, starts it, runs commands
// against its function table, prints every message and result, and finishes it.
#include "CommandRunner.h"
#include "HostFrame.h"
#include "PluginLibrary.h"

#include "platform/CodePage.h"
#include "platform/MessageBox.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kExitFailure = 2;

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
    PrintLine(std::string("box ") + IconName(type) + " " + text);
    return IDOK;
}

struct Options {
    std::string plugin;
    std::string pluginFile;
    std::string root;
    std::string cfg;
    int language = 1041;
    std::string vendor = "STMicroelectronics";
    std::string chip = "STM32F746NG";
    std::string target = "-";
    std::map<std::string, std::string> answers;
    std::string commandsFile;
    std::vector<std::string> commands;
};

void PrintUsage()
{
    std::fputs("usage: tq6host [--plugin FILE] [--plugin-file FILE] [--root DIR] [--cfg DIR] [--lang ID]\n"
               "               [--vendor TEXT] [--chip TEXT] [--target TEXT] [--answer NAME=VALUE]...\n"
               "               [COMMANDS-FILE | -e COMMAND...]\n",
        stderr);
}

bool ParseOptions(int argc, char** argv, Options& options)
{
    std::map<std::string, std::string*> texts { { "--plugin", &options.plugin },
        { "--plugin-file", &options.pluginFile }, { "--root", &options.root }, { "--cfg", &options.cfg },
        { "--vendor", &options.vendor }, { "--chip", &options.chip }, { "--target", &options.target } };
    for (int i = 1; i < argc; ++i) {
        std::string option = argv[i];
        bool hasValue = i + 1 < argc;
        if (texts.count(option) && hasValue) {
            *texts[option] = argv[++i];
        } else if (option == "--lang" && hasValue) {
            options.language = std::atoi(argv[++i]);
        } else if (option == "--answer" && hasValue) {
            std::string answer = argv[++i];
            std::size_t equals = answer.find('=');
            if (equals == std::string::npos)
                return false;
            options.answers[answer.substr(0, equals)] = answer.substr(equals + 1);
        } else if (option == "-e" && hasValue) {
            options.commands.push_back(argv[++i]);
        } else if (option.rfind("-", 0) != 0 && options.commandsFile.empty()) {
            options.commandsFile = option;
        } else {
            return false;
        }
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

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        PrintUsage();
        return kExitFailure;
    }
    if (!options.commandsFile.empty() && !std::ifstream(options.commandsFile)) {
        std::fprintf(stderr, "tq6host: cannot read %s\n", options.commandsFile.c_str());
        return kExitFailure;
    }
    SetMessageBoxObserver(PrintBox);

    HostFrame frame(options.answers);
    frame.Create(nullptr, "tq6host", WS_VISIBLE, RECT { 0, 0, 800, 600 }, nullptr, 0);

    PluginLibrary plugin;
    std::string error;
    if (!plugin.Load(options.plugin, error)) {
        std::fprintf(stderr, "tq6host: cannot load %s: %s\n", options.plugin.c_str(), error.c_str());
        return kExitFailure;
    }
    PluginApiTable* table = plugin.getPluginApi();

    const std::string root = Utf8ToCp932(options.root);
    const std::string cfg = Utf8ToCp932(options.cfg);
    const std::string vendor = Utf8ToCp932(options.vendor);
    const std::string chipName = Utf8ToCp932(options.chip);
    const std::string target = Utf8ToCp932(options.target);
    HostInfo host { &frame, static_cast<std::uint16_t>(options.language), 0, root.c_str(), cfg.c_str() };
    ChipIdentity chip { vendor.c_str(), chipName.c_str(), target.c_str() };

    CommandRunner runner(*table, plugin.startPlugin, plugin.finishPlugin, host, chip, Utf8ToCp932(options.pluginFile));
    runner.Start();
    int status = 0;
    for (const std::string& line : ReadCommands(options)) {
        if (!runner.Run(line)) {
            std::fprintf(stderr, "tq6host: command not understood: %s\n", line.c_str());
            status = kExitFailure;
            break;
        }
    }
    runner.Finish();
    return status;
}
