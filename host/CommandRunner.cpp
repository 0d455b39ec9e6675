#include "CommandRunner.h"

#include "ControlInput.h"
#include "HostFrame.h"
#include "PageDriver.h"
#include "ParseInt.h"
#include "ProjectSave.h"

#include "platform/CDialog.h"
#include "platform/CodePage.h"

#include <cstdint>
#include <cstring>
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

CommandResult Outcome(bool succeeded) { return succeeded ? CommandResult::Succeeded : CommandResult::Failed; }

CommandRunner* s_runner = nullptr; // the one whose commands feed the modal dialogs

// What follows the first two words of the line, as typed: a text may hold blanks, or be empty.
std::string RestAfter(const std::string& line, std::size_t words)
{
    std::size_t position = 0;
    for (std::size_t i = 0; i < words; ++i) {
        position = line.find_first_not_of(" \t", position);
        position = position == std::string::npos ? line.size() : line.find_first_of(" \t", position);
        if (position == std::string::npos)
            return {};
    }
    return position < line.size() ? line.substr(position + 1) : std::string();
}

} // namespace

CommandRunner::CommandRunner(PluginApiTable& table, StartPluginFunction start, FinishPluginFunction finish,
    HostInfo& host, ChipIdentity& chip, std::string pluginFile, std::vector<std::string> commands)
    : m_table(table)
    , m_start(start)
    , m_finish(finish)
    , m_host(host)
    , m_chip(chip)
    , m_pluginFile(std::move(pluginFile))
    , m_commands(std::move(commands))
{
    s_runner = this;
    SetModalLoopPump(&CommandRunner::Pump);
}

CommandRunner::~CommandRunner()
{
    SetModalLoopPump(nullptr);
    s_runner = nullptr;
}

bool CommandRunner::RunNext()
{
    if (m_notUnderstood || m_next >= m_commands.size())
        return false;
    const std::size_t index = m_next++;
    CommandResult result = Run(m_commands[index]);
    if (result == CommandResult::NotUnderstood) {
        m_notUnderstood = index;
        return false;
    }
    m_failed = m_failed || result == CommandResult::Failed;
    return true;
}

bool CommandRunner::Pump(CDialog& dialog) { return s_runner && s_runner->PumpDialog(dialog); }

bool CommandRunner::PumpDialog(CDialog& dialog)
{
    if (m_dialogs.empty() || m_dialogs.back() != dialog.GetSafeHwnd()) {
        m_dialogs.push_back(dialog.GetSafeHwnd());
        CString caption;
        dialog.GetWindowText(caption);
        PrintLine("dialog open " + caption.Str());
    }
    if (!RunNext() && !dialog.HasEnded())
        dialog.SendMessage(WM_SYSCOMMAND, SC_CLOSE); // no command left: the person closes it
    if (dialog.HasEnded()) {
        m_dialogs.pop_back();
        PrintLine("dialog end " + std::to_string(dialog.ModalResult()));
    }
    return true;
}

HWND CommandRunner::Target(std::string& title)
{
    if (!m_dialogs.empty()) {
        CString caption;
        CWnd::FromHandle(m_dialogs.back())->GetWindowText(caption);
        title = "dialog " + caption.Str();
        return m_dialogs.back();
    }
    char text[256] = {};
    PageInfo info { nullptr, text, 0, 0, 0 };
    if (m_activePage < 0 || !m_table.onHostMessage(RequestPageInfo, m_activePage, &info) || !IsWindow(info.window))
        return nullptr;
    title = "page " + std::to_string(m_activePage) + " " + text;
    return info.window;
}

std::optional<CommandResult> CommandRunner::RunPageCommand(
    const std::vector<std::string>& words, const std::string& line)
{
    const std::string& command = words[0];
    int first = 0;
    int second = 0;
    const bool withId = words.size() >= 2 && ParseInt(words[1], first);
    std::string title;
    auto done = [&](const std::string& reason) {
        PrintLine(Utf8ToCp932(line.substr(line.find_first_not_of(" \t")))
            + (reason.empty() ? ": done" : ": refused: " + reason));
        return reason.empty() ? CommandResult::Succeeded : CommandResult::Failed;
    };
    auto driver = [&]() -> std::optional<PageDriver> {
        HWND window = Target(title);
        return window ? std::optional<PageDriver>(PageDriver(window)) : std::nullopt;
    };
    if (command == "show" && words.size() == 1) {
        auto page = driver();
        if (!page) {
            PrintLine("show: no active page");
            return CommandResult::Failed;
        }
        PrintLine("show: " + title);
        page->Show();
        return CommandResult::Succeeded;
    }
    const bool known = (command == "set" && withId) || (command == "leave" && withId && words.size() == 2)
        || (command == "click" && withId && words.size() == 2)
        || ((command == "select" || command == "dblclick") && withId && words.size() == 3 && ParseInt(words[2], second))
        || (command == "tab" && withId && words.size() == 2)
        || ((command == "ok" || command == "cancel") && words.size() == 1);
    if (!known)
        return std::nullopt;
    if ((command == "ok" || command == "cancel") && m_dialogs.empty())
        return done("no dialog is open");
    auto page = driver();
    if (!page)
        return done("no active page");
    if (command == "set")
        return done(page->Set(first, Utf8ToCp932(RestAfter(line, 2))));
    if (command == "leave")
        return done(page->Leave(first));
    if (command == "click")
        return done(page->Click(first));
    if (command == "select")
        return done(page->Select(first, second));
    if (command == "dblclick")
        return done(page->DoubleClick(first, second));
    if (command == "tab")
        return done(page->Tab(first));
    return done(page->Click(command == "ok" ? IDOK : IDCANCEL));
}

CommandResult CommandRunner::Start()
{
    int result = m_start(&m_host, &m_chip, m_pluginFile.c_str());
    PrintLine("start: " + std::to_string(result));
    return Outcome(result == 0);
}

void CommandRunner::Finish()
{
    m_finish();
    PrintLine("finish: done");
}

CommandResult CommandRunner::Run(const std::string& line)
{
    std::vector<std::string> words = Words(line);
    if (words.empty() || words[0][0] == '#')
        return CommandResult::Succeeded;
    const std::string& command = words[0];
    const std::string argument = words.size() > 1 ? words[1] : std::string();
    if (std::optional<CommandResult> result = RunPageCommand(words, line))
        return *result;
    if (!m_dialogs.empty()) {
        static const char* const kHostCommands[]
            = { "info", "new", "open", "open-chip", "save", "generate", "validate", "param", "objects", "periph",
                  "periph-net", "init-project", "pages", "activate", "store", "memusage", "start", "finish" };
        for (const char* known : kHostCommands) {
            if (command == known) {
                PrintLine(command + ": refused: a dialog is open");
                return CommandResult::Failed;
            }
        }
        return CommandResult::NotUnderstood;
    }
    if (command == "new" || command == "open" || command == "open-chip")
        m_activePage = -1; // the pages are made anew and none is shown
    if (command == "info" && words.size() == 1)
        return Info();
    if (command == "new" && words.size() == 1) {
        int result = m_table.newProject(0);
        PrintLine("new: " + std::to_string(result));
        return Outcome(result == 0);
    }
    if (command == "open" && words.size() <= 2) {
        int result = m_table.openProject(words.size() == 2 ? argument.c_str() : nullptr);
        PrintLine("open: " + std::to_string(result));
        return Outcome(result == 0);
    }
    if (command == "open-chip" && words.size() == 2) {
        int result = m_table.openProjectWithChip(argument.c_str());
        PrintLine("open-chip: " + std::to_string(result));
        return Outcome(result == 0);
    }
    if (command == "save" && words.size() == 2)
        return Outcome(Save(argument));
    if (command == "generate" && words.size() == 2) {
        int result = m_table.generate(argument.c_str());
        PrintLine("generate: " + std::to_string(result));
        return Outcome(result == 0);
    }
    if (command == "validate" && words.size() == 1) {
        bool valid = m_table.validate();
        PrintLine(std::string("validate: ") + (valid ? "true" : "false"));
        return Outcome(valid);
    }
    if (command == "param" && words.size() >= 2 && words.size() <= 5) {
        int index = 0;
        bool text = false;
        bool self = false;
        for (std::size_t i = 2; i < words.size(); ++i) {
            if (words[i] == "text")
                text = true;
            else if (words[i] == "self")
                self = true;
            else if (words[i] != "int" && !ParseInt(words[i], index))
                return CommandResult::NotUnderstood;
        }
        return Param(argument, index, text, self);
    }
    if (command == "objects" && words.size() == 1)
        return Objects();
    if (command == "periph" && words.size() == 5) {
        int operation = 0;
        int value = 0;
        if (!ParseInt(words[3], operation) || !ParseInt(words[4], value))
            return CommandResult::NotUnderstood;
        return Periph(argument, words[2], operation, value);
    }
    if (command == "periph-net" && words.size() == 4) {
        int operation = 0;
        int factor = 0;
        if (argument.size() >= sizeof(NetStackSubject::name) || !ParseInt(words[2], operation)
            || !ParseInt(words[3], factor))
            return CommandResult::NotUnderstood;
        return PeriphNet(argument, operation, factor);
    }
    if (command == "init-project" && words.size() == 1) {
        char buffer[MAX_PATH] = {};
        int result = m_table.onHostMessage(RequestInitProjectPath, static_cast<int>(sizeof buffer), buffer);
        PrintLine("init-project: " + std::to_string(result) + (result ? " " + std::string(buffer) : ""));
        return Outcome(result != 0);
    }
    if (command == "pages" && words.size() == 1)
        return Pages();
    if (command == "activate" && words.size() == 2) {
        int index = 0;
        if (!ParseInt(argument, index))
            return CommandResult::NotUnderstood;
        int result = m_table.onHostMessage(RequestActivatePage, index, nullptr);
        int count = 0;
        if (result && m_table.onHostMessage(RequestPageCount, 0, &count) && index >= 0 && index < count)
            m_activePage = index;
        PrintLine("activate " + argument + ": " + std::to_string(result));
        return Outcome(result != 0);
    }
    if (command == "store" && words.size() == 1) {
        int result = m_table.onHostMessage(RequestSaveActivePage, 0, nullptr);
        PrintLine("store: " + std::to_string(result));
        return Outcome(result != 0);
    }
    if (command == "memusage" && words.size() == 1)
        return MemUsage();
    if ((command == "type" || command == "paste") && words.size() >= 2)
        return RunControlInput(Frame(), line);
    if (command == "start" && words.size() == 1)
        return Start();
    if (command == "finish" && words.size() == 1) {
        Finish();
        return CommandResult::Succeeded;
    }
    return CommandResult::NotUnderstood;
}

CommandResult CommandRunner::Info()
{
    PluginInfo info {};
    m_table.getPluginInfo(&info);
    int api = m_table.getApiVersion();
    PrintLine("api: " + std::to_string(api));
    PrintLine("icon: " + std::to_string(m_table.getIconResourceId()));
    PrintLine("bitmap: " + std::to_string(m_table.getBitmapResourceId()));
    PrintLine("name: " + Text(info.displayName));
    PrintLine("product: " + Text(info.productName));
    PrintLine("version: " + Text(info.fileVersion));
    PrintLine("description: " + Text(info.fileDescription));
    PrintLine("copyright: " + Text(info.legalCopyright));
    PrintLine("guid: " + Text(info.guid));
    return Outcome(api != 0); // 0 while no plug-in object answers
}

HostFrame* CommandRunner::Frame() const { return dynamic_cast<HostFrame*>(m_host.mainFrame); }

CommandResult CommandRunner::Param(const std::string& name, int index, bool text, bool self)
{
    CKOVApApp* requester = nullptr;
    if (self) {
        requester = Frame() ? Frame()->PluginConnection() : nullptr;
        if (!requester) {
            PrintLine("param " + name + ": refused: the plug-in has sent no query of its own yet");
            return CommandResult::Failed;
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
    return Outcome(answered != 0);
}

CommandResult CommandRunner::Objects()
{
    std::size_t count = 0;
    if (const HostFrame* frame = Frame()) {
        for (const HostFrame::KernelObject& object : frame->Objects())
            PrintLine("object " + std::to_string(object.kind) + " " + object.id);
        count = frame->Objects().size();
    }
    PrintLine("objects: " + std::to_string(count));
    return CommandResult::Succeeded;
}

CommandResult CommandRunner::Periph(const std::string& name, const std::string& key, int operation, int value)
{
    std::int32_t answer = value;
    const ParamWord word = operation == 0 ? reinterpret_cast<ParamWord>(&answer)
                                          : static_cast<ParamWord>(static_cast<std::intptr_t>(value));
    PeriphQuery query { name.c_str(), 0, 0, operation, word, nullptr, key.c_str() };
    const int result = m_table.onHostMessage(RequestPeriph, 2, &query);
    if (operation == 0)
        PrintLine("periph " + name + " " + key + ": " + std::to_string(answer));
    PrintLine("periph: " + std::to_string(result));
    return Outcome(result != 0);
}

CommandResult CommandRunner::PeriphNet(const std::string& name, int operation, int factor)
{
    NetStackSubject subject {};
    std::memcpy(subject.name, name.c_str(), name.size() + 1);
    subject.factor = factor;
    std::int32_t answer = 0;
    const ParamWord word = operation == 0 ? reinterpret_cast<ParamWord>(&answer)
                                          : static_cast<ParamWord>(static_cast<std::intptr_t>(factor));
    PeriphQuery query { "CFG_CPU_ZORB4", 0, 0, operation, word, nullptr, &subject };
    const int result = m_table.onHostMessage(RequestPeriph, 2, &query);
    PrintLine("periph: " + std::to_string(result));
    return Outcome(result != 0);
}

CommandResult CommandRunner::Pages()
{
    int count = 0;
    bool counted = m_table.onHostMessage(RequestPageCount, 0, &count) != 0;
    for (int i = 0; i < count; ++i) {
        char title[256] = {};
        PageInfo info { nullptr, title, 0, 0, 0 };
        if (m_table.onHostMessage(RequestPageInfo, i, &info))
            PrintLine("page " + std::to_string(i) + ": " + title + " (image " + std::to_string(info.image) + ")");
    }
    PrintLine("pages: " + std::to_string(count));
    return Outcome(counted);
}

CommandResult CommandRunner::MemUsage()
{
    int count = 0;
    bool counted = m_table.onHostMessage(RequestMemUsageCount, 0, &count) != 0;
    for (int i = 0; i < count; ++i) {
        MemUsageInfo info {};
        if (m_table.onHostMessage(RequestMemUsageItem, i, &info))
            PrintLine("memusage " + std::to_string(i) + ": " + Text(info.name) + " " + std::to_string(info.size));
    }
    PrintLine("memusage: " + std::to_string(count));
    return Outcome(counted);
}

bool CommandRunner::Save(const std::string& path)
{
    const ProjectSaveResult result = SaveProject(m_table.saveProject, path, StyleSheetName(m_pluginFile));
    if (!result.hostError.empty())
        PrintLine("save: host " + result.hostError);
    PrintLine("save: " + std::to_string(result.answer));
    return result.answer == 1;
}
