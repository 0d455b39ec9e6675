#include "CommandRunner.h"

#include "HostFrame.h"

#include <cstring>
#include <fstream>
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
    } else if (command == "param" && words.size() >= 2 && words.size() <= 5) {
        int index = 0;
        bool text = false;
        bool self = false;
        for (std::size_t i = 2; i < words.size(); ++i) {
            if (words[i] == "text")
                text = true;
            else if (words[i] == "self")
                self = true;
            else if (words[i] != "int" && !ParseInt(words[i], index))
                return false;
        }
        Param(argument, index, text, self);
    } else if (command == "objects" && words.size() == 1) {
        Objects();
    } else if (command == "periph" && words.size() == 5) {
        int operation = 0;
        int value = 0;
        if (!ParseInt(words[3], operation) || !ParseInt(words[4], value))
            return false;
        Periph(argument, words[2], operation, value);
    } else if (command == "periph-net" && words.size() == 4) {
        int operation = 0;
        int factor = 0;
        if (argument.size() >= sizeof(NetStackSubject::name) || !ParseInt(words[2], operation)
            || !ParseInt(words[3], factor))
            return false;
        PeriphNet(argument, operation, factor);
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

HostFrame* CommandRunner::Frame() const { return dynamic_cast<HostFrame*>(m_host.mainFrame); }

void CommandRunner::Param(const std::string& name, int index, bool text, bool self)
{
    CKOVApApp* requester = nullptr;
    if (self) {
        requester = Frame() ? Frame()->PluginConnection() : nullptr;
        if (!requester) {
            PrintLine("param " + name + ": refused: the plug-in has sent no query of its own yet");
            return;
        }
    }
    char buffer[256] = {};
    std::int32_t number = 0;
    ParamQuery query { name.c_str(), text ? 1 : 0, index, 0,
        text ? reinterpret_cast<ParamWord>(buffer) : reinterpret_cast<ParamWord>(&number), requester };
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
    // The host writes its own part of a fresh project file first; the plug-in appends its CPU part.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Tq6Project>\n  <Host name=\"tq6host\" "
            "version=\"1\"/>\n</Tq6Project>\n";
    file.close();
    if (!file) {
        PrintLine("save: host could not write " + path);
        return;
    }
    PrintLine("save: " + std::to_string(m_table.saveProject(path.c_str())));
}

void CommandRunner::Objects()
{
    std::size_t count = 0;
    if (const HostFrame* frame = Frame()) {
        for (const HostFrame::KernelObject& object : frame->Objects())
            PrintLine("object " + std::to_string(object.kind) + " " + object.id);
        count = frame->Objects().size();
    }
    PrintLine("objects: " + std::to_string(count));
}

void CommandRunner::Periph(const std::string& name, const std::string& key, int operation, int value)
{
    std::int32_t answer = value;
    const ParamWord word = operation == 0 ? reinterpret_cast<ParamWord>(&answer)
                                          : static_cast<ParamWord>(static_cast<std::intptr_t>(value));
    PeriphQuery query { name.c_str(), 0, 0, operation, word, nullptr, key.c_str() };
    const int result = m_table.onHostMessage(RequestPeriph, 2, &query);
    if (operation == 0)
        PrintLine("periph " + name + " " + key + ": " + std::to_string(answer));
    PrintLine("periph: " + std::to_string(result));
}

void CommandRunner::PeriphNet(const std::string& name, int operation, int factor)
{
    NetStackSubject subject {};
    std::memcpy(subject.name, name.c_str(), name.size() + 1);
    subject.factor = factor;
    std::int32_t answer = 0;
    const ParamWord word = operation == 0 ? reinterpret_cast<ParamWord>(&answer)
                                          : static_cast<ParamWord>(static_cast<std::intptr_t>(factor));
    PeriphQuery query { "CFG_CPU_ZORB4", 0, 0, operation, word, nullptr, &subject };
    PrintLine("periph: " + std::to_string(m_table.onHostMessage(RequestPeriph, 2, &query)));
}
