#include "CommandRunner.h"

#include "CommandArguments.h"
#include "ControlInput.h"
#include "GuardedAnswer.h"
#include "HostFrame.h"
#include "PageDriver.h"
#include "ProjectSave.h"

#include "platform/CDialog.h"
#include "platform/CodePage.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

std::string Text(const char* text) { return text ? text : ""; }

CommandResult Outcome(bool succeeded) { return succeeded ? CommandResult::Succeeded : CommandResult::Failed; }

CommandRunner* s_runner = nullptr; // the one whose commands feed the modal dialogs

// The name of an answer space for the host's report: "the 255-byte text buffer of request 0x800C".
std::string Space(const std::string& kind, unsigned int request, std::size_t size = 0)
{
    char number[16] = {};
    std::snprintf(number, sizeof number, "0x%04X", request);
    return "the " + (size ? std::to_string(size) + "-byte " : std::string()) + kind + " of request " + number;
}

} // namespace

const std::vector<CommandRunner::Command>& CommandRunner::Commands()
{
    using W = WhileDialog;
    static const std::vector<Command> kCommands {
        { "info", "", W::Refused, &CommandRunner::Info, "the plug-in's API version, icon, bitmap and texts" },
        { "new", "", W::Refused, &CommandRunner::New, "a new project" },
        { "open", "[FILE]", W::Refused, &CommandRunner::Open, "opens the project FILE (without FILE: no path)" },
        { "open-chip", "FILE", W::Refused, &CommandRunner::OpenChip, "opens the project FILE with its chip" },
        { "save", "FILE", W::Refused, &CommandRunner::Save,
            "saves the project as FILE, the host's part and the plug-in's" },
        { "generate", "DIR", W::Refused, &CommandRunner::Generate, "generates the project's files into DIR" },
        { "validate", "", W::Refused, &CommandRunner::Validate, "checks the project" },
        { "param", "NAME [INDEX] [int|text] [self]", W::Refused, &CommandRunner::Param,
            "asks for a parameter; self: as the plug-in's own connection" },
        { "periph", "NAME KEY OPERATION VALUE", W::Refused, &CommandRunner::Periph,
            "a peripheral request with the text KEY as subject" },
        { "periph-net", "NAME OPERATION FACTOR", W::Refused, &CommandRunner::PeriphNet,
            "the network stack's peripheral request for NAME" },
        { "objects", "", W::Refused, &CommandRunner::Objects, "the kernel objects added and not removed" },
        { "init-project", "", W::Refused, &CommandRunner::InitProject, "the chip's initial project file" },
        { "pages", "", W::Refused, &CommandRunner::Pages, "the page list" },
        { "activate", "N", W::Refused, &CommandRunner::Activate, "makes page N the active page" },
        { "store", "", W::Refused, &CommandRunner::Store, "stores the active page into the project" },
        { "memusage", "", W::Refused, &CommandRunner::MemUsage, "the memory-usage list" },
        { "start", "", W::Refused, &CommandRunner::Start, "starts the plug-in again" },
        { "finish", "", W::Refused, &CommandRunner::Finish, "finishes the plug-in" },
        { "show", "", W::Runs, &CommandRunner::Show, "lists the controls" },
        { "set", "ID TEXT", W::Runs, &CommandRunner::Set, "clicks into the edit and gives it TEXT" },
        { "type", "ID TEXT", W::Runs, &CommandRunner::Type, "types TEXT into the control, a key at a time" },
        { "paste", "ID TEXT", W::Runs, &CommandRunner::Paste, "pastes TEXT into the control" },
        { "leave", "ID", W::Runs, &CommandRunner::Leave, "moves the focus out of the edit" },
        { "click", "ID", W::Runs, &CommandRunner::Click, "clicks the check box, radio button or push button" },
        { "select", "ID INDEX", W::Runs, &CommandRunner::Select, "picks item INDEX of the combo box" },
        { "dblclick", "ID ROW", W::Runs, &CommandRunner::DoubleClick, "double-clicks row ROW of the list" },
        { "tab", "N", W::Runs, &CommandRunner::Tab, "clicks tab N of the property sheet" },
        { "ok", "", W::Runs, &CommandRunner::Ok, "clicks the dialog's OK" },
        { "cancel", "", W::Runs, &CommandRunner::Cancel, "clicks the dialog's Cancel" },
    };
    return kCommands;
}

std::string CommandRunner::Command::Synopsis() const { return std::string(name) + (*arguments ? " " : "") + arguments; }

std::string CommandRunner::CommandUsage()
{
    std::size_t width = 0;
    for (const Command& command : Commands())
        width = std::max(width, command.Synopsis().size());
    std::string usage = "Commands, one a line (# starts a comment line):\n";
    WhileDialog group = WhileDialog::Refused;
    for (const Command& command : Commands()) {
        if (command.whileDialog != group) {
            group = command.whileDialog;
            usage += "On the active page, or on the plug-in's open dialog (while one is open, only these run):\n";
        }
        std::string synopsis = command.Synopsis();
        synopsis.resize(width + 2, ' ');
        usage += "  " + synopsis + command.help + "\n";
    }
    return usage;
}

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
    const std::size_t start = line.find_first_not_of(" \t\r\n\v\f");
    if (start == std::string::npos || line[start] == '#')
        return CommandResult::Succeeded;
    const std::string name = line.substr(start, line.find_first_of(" \t\r\n\v\f", start) - start);
    for (const Command& command : Commands()) {
        if (name != command.name)
            continue;
        if (!m_dialogs.empty() && command.whileDialog == WhileDialog::Refused) {
            PrintLine(name + ": refused: a dialog is open");
            return CommandResult::Failed;
        }
        const std::optional<CommandArguments> arguments = CommandArguments::Read(command.arguments, line);
        return arguments ? (this->*command.handler)(*arguments) : CommandResult::NotUnderstood;
    }
    return CommandResult::NotUnderstood;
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

template <typename... Spaces> void CommandRunner::CheckGuards(const Spaces&... spaces)
{
    auto check = [this](bool intact, const std::string& what) {
        if (!intact) {
            std::fprintf(stderr, "tq6host: the plug-in wrote past %s\n", what.c_str());
            m_failed = true;
        }
    };
    (check(spaces.Intact(), spaces.What()), ...);
}

HWND CommandRunner::Target(std::string& title)
{
    if (!m_dialogs.empty()) {
        CString caption;
        CWnd::FromHandle(m_dialogs.back())->GetWindowText(caption);
        title = "dialog " + caption.Str();
        return m_dialogs.back();
    }
    if (m_activePage < 0)
        return nullptr;
    GuardedAnswer<std::array<char, kPageTitleSize>> text(Space("title buffer", RequestPageInfo, kPageTitleSize));
    GuardedAnswer<PageInfo> info(
        Space("PageInfo record", RequestPageInfo), PageInfo { nullptr, text.Address()->data(), 0, 0, 0 });
    const int answered = m_table.onHostMessage(RequestPageInfo, m_activePage, info.Address());
    CheckGuards(text, info);
    if (!answered || !IsWindow(info.Value().window))
        return nullptr;
    title = "page " + std::to_string(m_activePage) + " " + text.Text();
    return info.Value().window;
}

CommandResult CommandRunner::OnPage(
    const CommandArguments& arguments, const std::function<std::string(const PageDriver& page)>& action)
{
    std::string title;
    HWND window = Target(title);
    return Done(arguments, window ? action(PageDriver(window)) : std::string("no active page"));
}

CommandResult CommandRunner::Done(const CommandArguments& arguments, const std::string& reason)
{
    PrintLine(Utf8ToCp932(arguments.Line()) + (reason.empty() ? ": done" : ": refused: " + reason));
    return Outcome(reason.empty());
}

CommandResult CommandRunner::Show(const CommandArguments&)
{
    std::string title;
    HWND window = Target(title);
    if (!window) {
        PrintLine("show: no active page");
        return CommandResult::Failed;
    }
    PrintLine("show: " + title);
    PageDriver(window).Show();
    return CommandResult::Succeeded;
}

CommandResult CommandRunner::Set(const CommandArguments& arguments)
{
    return OnPage(arguments,
        [&](const PageDriver& page) { return page.Set(arguments.Number("ID"), Utf8ToCp932(arguments.Text("TEXT"))); });
}

CommandResult CommandRunner::Type(const CommandArguments& arguments)
{
    return RunControlInput(
        Shown(), ControlInput::Type, arguments.Text("ID"), arguments.Number("ID"), arguments.Text("TEXT"));
}

CommandResult CommandRunner::Paste(const CommandArguments& arguments)
{
    return RunControlInput(
        Shown(), ControlInput::Paste, arguments.Text("ID"), arguments.Number("ID"), arguments.Text("TEXT"));
}

CommandResult CommandRunner::Leave(const CommandArguments& arguments)
{
    return OnPage(arguments, [&](const PageDriver& page) { return page.Leave(arguments.Number("ID")); });
}

CommandResult CommandRunner::Click(const CommandArguments& arguments)
{
    return OnPage(arguments, [&](const PageDriver& page) { return page.Click(arguments.Number("ID")); });
}

CommandResult CommandRunner::Select(const CommandArguments& arguments)
{
    return OnPage(arguments,
        [&](const PageDriver& page) { return page.Select(arguments.Number("ID"), arguments.Number("INDEX")); });
}

CommandResult CommandRunner::DoubleClick(const CommandArguments& arguments)
{
    return OnPage(arguments,
        [&](const PageDriver& page) { return page.DoubleClick(arguments.Number("ID"), arguments.Number("ROW")); });
}

CommandResult CommandRunner::Tab(const CommandArguments& arguments)
{
    return OnPage(arguments, [&](const PageDriver& page) { return page.Tab(arguments.Number("N")); });
}

CommandResult CommandRunner::Ok(const CommandArguments& arguments)
{
    if (m_dialogs.empty())
        return Done(arguments, "no dialog is open");
    return OnPage(arguments, [](const PageDriver& page) { return page.Click(IDOK); });
}

CommandResult CommandRunner::Cancel(const CommandArguments& arguments)
{
    if (m_dialogs.empty())
        return Done(arguments, "no dialog is open");
    return OnPage(arguments, [](const PageDriver& page) { return page.Click(IDCANCEL); });
}

CommandResult CommandRunner::Info(const CommandArguments&)
{
    GuardedAnswer<PluginInfo> answer("the PluginInfo record of entry 1");
    m_table.getPluginInfo(answer.Address());
    CheckGuards(answer);
    const PluginInfo info = answer.Value();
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

CommandResult CommandRunner::New(const CommandArguments&)
{
    m_activePage = -1; // the pages are made anew and none is shown
    int result = m_table.newProject(0);
    PrintLine("new: " + std::to_string(result));
    return Outcome(result == 0);
}

CommandResult CommandRunner::Open(const CommandArguments& arguments)
{
    m_activePage = -1;
    const std::string path = arguments.Text("FILE");
    int result = m_table.openProject(arguments.Has("FILE") ? path.c_str() : nullptr);
    PrintLine("open: " + std::to_string(result));
    return Outcome(result == 0);
}

CommandResult CommandRunner::OpenChip(const CommandArguments& arguments)
{
    m_activePage = -1;
    int result = m_table.openProjectWithChip(arguments.Text("FILE").c_str());
    PrintLine("open-chip: " + std::to_string(result));
    return Outcome(result == 0);
}

CommandResult CommandRunner::Save(const CommandArguments& arguments)
{
    const ProjectSaveResult result
        = SaveProject(m_table.saveProject, arguments.Text("FILE"), StyleSheetName(m_pluginFile));
    if (!result.hostError.empty())
        PrintLine("save: host " + result.hostError);
    PrintLine("save: " + std::to_string(result.answer));
    return Outcome(result.answer == 1);
}

CommandResult CommandRunner::Generate(const CommandArguments& arguments)
{
    int result = m_table.generate(arguments.Text("DIR").c_str());
    PrintLine("generate: " + std::to_string(result));
    return Outcome(result == 0);
}

CommandResult CommandRunner::Validate(const CommandArguments&)
{
    bool valid = m_table.validate();
    PrintLine(std::string("validate: ") + (valid ? "true" : "false"));
    return Outcome(valid);
}

HostFrame* CommandRunner::Frame() const { return dynamic_cast<HostFrame*>(m_host.mainFrame); }

CWnd* CommandRunner::Shown() const
{
    return m_dialogs.empty() ? static_cast<CWnd*>(Frame()) : CWnd::FromHandle(m_dialogs.back());
}

CommandResult CommandRunner::Param(const CommandArguments& arguments)
{
    const std::string name = arguments.Text("NAME");
    const std::string label
        = "param " + name + (arguments.Has("INDEX") ? " " + std::to_string(arguments.Number("INDEX")) : "");
    CKOVApApp* requester = nullptr;
    if (arguments.Has("self")) {
        requester = Frame() ? Frame()->PluginConnection() : nullptr;
        if (!requester) {
            PrintLine(label + ": refused: the plug-in has sent no query of its own yet");
            return CommandResult::Failed;
        }
    }
    const bool text = arguments.Has("text");
    GuardedAnswer<std::array<char, kParamTextLimit>> buffer(Space("text buffer", RequestGetParam, kParamTextLimit));
    GuardedAnswer<std::int32_t> number(Space("integer", RequestGetParam));
    ParamQuery query { name.c_str(), text ? ParamValueText : ParamValueInteger, arguments.Number("INDEX"),
        ParamOperationQuery,
        text ? reinterpret_cast<ParamWord>(buffer.Address()) : reinterpret_cast<ParamWord>(number.Address()),
        requester };
    int answered = m_table.onHostMessage(RequestGetParam, kParamRequestIndex, &query);
    CheckGuards(buffer, number);
    if (!answered)
        PrintLine(label + ": unanswered");
    else
        PrintLine(label + ": " + (text ? buffer.Text() : std::to_string(number.Value())));
    return Outcome(answered != 0);
}

CommandResult CommandRunner::Objects(const CommandArguments&)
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

CommandResult CommandRunner::Periph(const CommandArguments& arguments)
{
    const std::string name = arguments.Text("NAME");
    const std::string key = arguments.Text("KEY");
    const int operation = arguments.Number("OPERATION");
    const int value = arguments.Number("VALUE");
    GuardedAnswer<std::int32_t> answer(Space("integer", RequestPeriph), value);
    const ParamWord word = operation == ParamOperationQuery ? reinterpret_cast<ParamWord>(answer.Address())
                                                            : static_cast<ParamWord>(static_cast<std::intptr_t>(value));
    PeriphQuery query { name.c_str(), ParamValueInteger, 0, operation, word, nullptr, key.c_str() };
    const int result = m_table.onHostMessage(RequestPeriph, kParamRequestIndex, &query);
    CheckGuards(answer);
    if (operation == ParamOperationQuery)
        PrintLine("periph " + name + " " + key + ": " + std::to_string(answer.Value()));
    PrintLine("periph: " + std::to_string(result));
    return Outcome(result != 0);
}

CommandResult CommandRunner::PeriphNet(const CommandArguments& arguments)
{
    const std::string name = arguments.Text("NAME");
    const int operation = arguments.Number("OPERATION");
    const int factor = arguments.Number("FACTOR");
    NetStackSubject subject {};
    if (name.size() >= sizeof subject.name)
        return CommandResult::NotUnderstood;
    std::memcpy(subject.name, name.c_str(), name.size() + 1);
    subject.factor = factor;
    GuardedAnswer<std::int32_t> answer(Space("integer", RequestPeriph));
    const ParamWord word = operation == ParamOperationQuery
        ? reinterpret_cast<ParamWord>(answer.Address())
        : static_cast<ParamWord>(static_cast<std::intptr_t>(factor));
    PeriphQuery query { "CFG_CPU_ZORB4", ParamValueInteger, 0, operation, word, nullptr, &subject };
    const int result = m_table.onHostMessage(RequestPeriph, kParamRequestIndex, &query);
    CheckGuards(answer);
    PrintLine("periph: " + std::to_string(result));
    return Outcome(result != 0);
}

CommandResult CommandRunner::InitProject(const CommandArguments&)
{
    GuardedAnswer<std::array<char, MAX_PATH>> buffer(Space("path buffer", RequestInitProjectPath, MAX_PATH));
    int result = m_table.onHostMessage(RequestInitProjectPath, MAX_PATH, buffer.Address());
    CheckGuards(buffer);
    PrintLine("init-project: " + std::to_string(result) + (result ? " " + buffer.Text() : ""));
    return Outcome(result != 0);
}

CommandResult CommandRunner::Pages(const CommandArguments&)
{
    GuardedAnswer<int> count(Space("integer", RequestPageCount));
    bool counted = m_table.onHostMessage(RequestPageCount, 0, count.Address()) != 0;
    CheckGuards(count);
    for (int i = 0; i < count.Value(); ++i) {
        GuardedAnswer<std::array<char, kPageTitleSize>> title(Space("title buffer", RequestPageInfo, kPageTitleSize));
        GuardedAnswer<PageInfo> info(
            Space("PageInfo record", RequestPageInfo), PageInfo { nullptr, title.Address()->data(), 0, 0, 0 });
        const int answered = m_table.onHostMessage(RequestPageInfo, i, info.Address());
        CheckGuards(title, info);
        if (answered)
            PrintLine("page " + std::to_string(i) + ": " + title.Text() + " (image "
                + std::to_string(info.Value().image) + ")");
    }
    PrintLine("pages: " + std::to_string(count.Value()));
    return Outcome(counted);
}

CommandResult CommandRunner::Activate(const CommandArguments& arguments)
{
    const int index = arguments.Number("N");
    int result = m_table.onHostMessage(RequestActivatePage, index, nullptr);
    GuardedAnswer<int> count(Space("integer", RequestPageCount));
    if (result && m_table.onHostMessage(RequestPageCount, 0, count.Address()) && index >= 0 && index < count.Value())
        m_activePage = index;
    CheckGuards(count);
    PrintLine("activate " + arguments.Text("N") + ": " + std::to_string(result));
    return Outcome(result != 0);
}

CommandResult CommandRunner::Store(const CommandArguments&)
{
    int result = m_table.onHostMessage(RequestSaveActivePage, 0, nullptr);
    PrintLine("store: " + std::to_string(result));
    return Outcome(result != 0);
}

CommandResult CommandRunner::MemUsage(const CommandArguments&)
{
    GuardedAnswer<int> count(Space("integer", RequestMemUsageCount));
    bool counted = m_table.onHostMessage(RequestMemUsageCount, 0, count.Address()) != 0;
    CheckGuards(count);
    for (int i = 0; i < count.Value(); ++i) {
        GuardedAnswer<MemUsageInfo> item(Space("MemUsageInfo record", RequestMemUsageItem));
        const int answered = m_table.onHostMessage(RequestMemUsageItem, i, item.Address());
        CheckGuards(item);
        if (answered)
            PrintLine("memusage " + std::to_string(i) + ": " + Text(item.Value().name) + " "
                + std::to_string(item.Value().size));
    }
    PrintLine("memusage: " + std::to_string(count.Value()));
    return Outcome(counted);
}

CommandResult CommandRunner::Start(const CommandArguments&) { return Start(); }

CommandResult CommandRunner::Finish(const CommandArguments&)
{
    Finish();
    return CommandResult::Succeeded;
}
