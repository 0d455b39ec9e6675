#include "CommandRunner.h"

#include "HostFrame.h"
#include "ProjectSave.h"

#include <sstream>
#include <vector>

namespace {

std::string Text(const char* text) { return text ? text : ""; }

std::vector<std::string> Words(const std::string& line)
{
    std::istringstream stream(line);
    std::vector<std::string> words;
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

bool ParseInt(const std::string& text, int& value)
{
    try {
        std::size_t used = 0;
        value = std::stoi(text, &used, 0);
        return used == text.size();
    } catch (...) {
        return false;
    }
}

} // namespace

CommandRunner::CommandRunner(PluginApiTable& table, StartPluginFunction start, FinishPluginFunction finish,
    HostInfo& host, ChipIdentity& chip, std::string pluginFile)
    : m_table(table)
    , m_start(start)
    , m_finish(finish)
    , m_host(host)
    , m_chip(chip)
    , m_pluginFile(std::move(pluginFile))
{
}

void CommandRunner::Start() { PrintLine("start: " + std::to_string(m_start(&m_host, &m_chip, m_pluginFile.c_str()))); }

void CommandRunner::Finish()
{
    m_finish();
    PrintLine("finish: done");
}

bool CommandRunner::Run(const std::string& line)
{
    std::vector<std::string> words = Words(line);
    if (words.empty() || words[0][0] == '#')
        return true;
    const std::string& command = words[0];
    const std::string argument = words.size() > 1 ? words[1] : std::string();
    if (command == "info" && words.size() == 1) {
        Info();
    } else if (command == "new" && words.size() == 1) {
        PrintLine("new: " + std::to_string(m_table.newProject(0)));
    } else if (command == "open" && words.size() <= 2) {
        PrintLine("open: " + std::to_string(m_table.openProject(words.size() == 2 ? argument.c_str() : nullptr)));
    } else if (command == "open-chip" && words.size() == 2) {
        PrintLine("open-chip: " + std::to_string(m_table.openProjectWithChip(argument.c_str())));
    } else if (command == "save" && words.size() == 2) {
        Save(argument);
    } else if (command == "generate" && words.size() == 2) {
        PrintLine("generate: " + std::to_string(m_table.generate(argument.c_str())));
    } else if (command == "validate" && words.size() == 1) {
        PrintLine(std::string("validate: ") + (m_table.validate() ? "true" : "false"));
    } else if (command == "param" && words.size() >= 2 && words.size() <= 4) {
        int index = 0;
        bool text = false;
        for (std::size_t i = 2; i < words.size(); ++i) {
            if (words[i] == "text")
                text = true;
            else if (words[i] != "int" && !ParseInt(words[i], index))
                return false;
        }
        Param(argument, index, text);
    } else if (command == "init-project" && words.size() == 1) {
        char buffer[MAX_PATH] = {};
        int result = m_table.onHostMessage(RequestInitProjectPath, static_cast<int>(sizeof buffer), buffer);
        PrintLine("init-project: " + std::to_string(result) + (result ? " " + std::string(buffer) : ""));
    } else if (command == "pages" && words.size() == 1) {
        Pages();
    } else if (command == "activate" && words.size() == 2) {
        int index = 0;
        if (!ParseInt(argument, index))
            return false;
        PrintLine(
            "activate " + argument + ": " + std::to_string(m_table.onHostMessage(RequestActivatePage, index, nullptr)));
    } else if (command == "store" && words.size() == 1) {
        PrintLine("store: " + std::to_string(m_table.onHostMessage(RequestSaveActivePage, 0, nullptr)));
    } else if (command == "memusage" && words.size() == 1) {
        MemUsage();
    } else if (command == "start" && words.size() == 1) {
        Start();
    } else if (command == "finish" && words.size() == 1) {
        Finish();
    } else {
        return false;
    }
    return true;
}

void CommandRunner::Info()
{
    PluginInfo info {};
    m_table.getPluginInfo(&info);
    PrintLine("api: " + std::to_string(m_table.getApiVersion()));
    PrintLine("icon: " + std::to_string(m_table.getIconResourceId()));
    PrintLine("bitmap: " + std::to_string(m_table.getBitmapResourceId()));
    PrintLine("name: " + Text(info.displayName));
    PrintLine("product: " + Text(info.productName));
    PrintLine("version: " + Text(info.fileVersion));
    PrintLine("description: " + Text(info.fileDescription));
    PrintLine("copyright: " + Text(info.legalCopyright));
    PrintLine("guid: " + Text(info.guid));
}

void CommandRunner::Param(const std::string& name, int index, bool text)
{
    char buffer[256] = {};
    std::int32_t number = 0;
    ParamQuery query { name.c_str(), text ? 1 : 0, index, 0,
        text ? reinterpret_cast<ParamWord>(buffer) : reinterpret_cast<ParamWord>(&number), nullptr };
    int answered = m_table.onHostMessage(RequestGetParam, 2, &query);
    std::string label = "param " + name + (index ? " " + std::to_string(index) : "");
    if (!answered)
        PrintLine(label + ": unanswered");
    else
        PrintLine(label + ": " + (text ? std::string(buffer) : std::to_string(number)));
}

void CommandRunner::Pages()
{
    int count = 0;
    m_table.onHostMessage(RequestPageCount, 0, &count);
    for (int i = 0; i < count; ++i) {
        char title[256] = {};
        PageInfo info { nullptr, title, 0, 0, 0 };
        if (m_table.onHostMessage(RequestPageInfo, i, &info))
            PrintLine("page " + std::to_string(i) + ": " + title + " (image " + std::to_string(info.image) + ")");
    }
    PrintLine("pages: " + std::to_string(count));
}

void CommandRunner::MemUsage()
{
    int count = 0;
    m_table.onHostMessage(RequestMemUsageCount, 0, &count);
    for (int i = 0; i < count; ++i) {
        MemUsageInfo info {};
        if (m_table.onHostMessage(RequestMemUsageItem, i, &info))
            PrintLine("memusage " + std::to_string(i) + ": " + Text(info.name) + " " + std::to_string(info.size));
    }
    PrintLine("memusage: " + std::to_string(count));
}

void CommandRunner::Save(const std::string& path)
{
    const ProjectSaveResult result = SaveProject(m_table.saveProject, path, StyleSheetName(m_pluginFile));
    if (!result.hostError.empty())
        PrintLine("save: host " + result.hostError);
    PrintLine("save: " + std::to_string(result.answer));
}
