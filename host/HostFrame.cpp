#include "HostFrame.h"

#include "ParseInt.h"

#include "hostapi/HostRecords.h"
#include "hostapi/KernelObjectImage.h"
#include "platform/CodePage.h"
#include "platform/TextBuffer.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr WPARAM kFixedMemPool = 8;
constexpr WPARAM kIsr = 14;
constexpr WPARAM kNonKernelIsr = 15;

std::string Text(const char* text) { return text ? text : ""; }

// Every record but the base holds its ID text first.
std::string KernelObjectId(const void* record)
{
    return record ? Kernel::Image::ReadText(record, Kernel::Image::kId) : std::string("null");
}

// The record as the host reads it in place: its ID, its name when it has one, whether it is for
// external use, and the interrupt number or the block count of the kinds that have them.
std::string KernelObjectLine(const char* verb, WPARAM kind, const void* record)
{
    namespace Image = Kernel::Image;
    std::string line = std::string(verb) + " " + std::to_string(kind) + " " + KernelObjectId(record);
    if (!record)
        return line;
    const std::string name = Image::ReadText(record, Image::Base::kName);
    if (!name.empty())
        line += " name=" + name;
    line += Image::ReadFlag(record, Image::Base::kExternalUse) ? " ext=1" : " ext=0";
    if (kind == kIsr)
        line += " intno=" + std::to_string(Image::ReadInt(record, Image::Isr::kInterruptNumber));
    else if (kind == kNonKernelIsr)
        line += " intno=" + std::to_string(Image::ReadInt(record, Image::NonKnlIsr::kInterruptNumber));
    else if (kind == kFixedMemPool)
        line += " blocks=" + std::to_string(Image::ReadInt(record, Image::FixedMemPool::kBlockCount));
    return line;
}

} // namespace

void PrintLine(const std::string& cp932Line)
{
    std::string line = Cp932ToUtf8(cp932Line);
    std::string escaped;
    for (char character : line) {
        if (character == '\n')
            escaped += "\\n";
        else if (character != '\r')
            escaped += character;
    }
    std::fputs(escaped.c_str(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

HostFrame::HostFrame(std::map<AnswerKey, std::string> answers)
    : m_answers(std::move(answers))
{
}

LRESULT HostFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case HostMsgLog: {
        const auto* record = reinterpret_cast<const LogRecord*>(lParam);
        if (record && record->kind == LogError)
            m_loggedError = true;
        if (record)
            PrintLine("log " + std::to_string(record->kind) + " "
                + std::string(record->text ? record->text : "", record->text ? record->length : 0));
        return 0;
    }
    case HostMsgAddKernelObject:
        PrintLine(KernelObjectLine("add", wParam, reinterpret_cast<const void*>(lParam)));
        AddObject(wParam, reinterpret_cast<const void*>(lParam));
        return 0;
    case HostMsgRemoveKernelObject:
        PrintLine(KernelObjectLine("remove", wParam, reinterpret_cast<const void*>(lParam)));
        RemoveObject(wParam, reinterpret_cast<const void*>(lParam));
        return 0;
    case HostMsgGetParam:
        return AnswerParam(wParam, reinterpret_cast<const ParamQuery*>(lParam));
    case HostMsgPeriphRequest: {
        const auto* query = reinterpret_cast<const PeriphQuery*>(lParam);
        if (query)
            PrintLine("periph " + Text(query->name) + " " + std::to_string(query->index) + " "
                + std::to_string(query->operation) + " -> 0");
        return 0;
    }
    default:
        return CFrameWnd::WindowProc(message, wParam, lParam);
    }
}

void HostFrame::AddObject(WPARAM kind, const void* record)
{
    if (!record)
        return;
    // An object added again, as a page that loads again adds it, keeps its place.
    KernelObject object { kind, KernelObjectId(record) };
    auto same = std::find_if(m_objects.begin(), m_objects.end(),
        [&](const KernelObject& kept) { return kept.kind == object.kind && kept.id == object.id; });
    if (same == m_objects.end())
        m_objects.push_back(std::move(object));
}

void HostFrame::RemoveObject(WPARAM kind, const void* record)
{
    if (!record)
        return;
    const std::string id = KernelObjectId(record);
    m_objects.erase(std::remove_if(m_objects.begin(), m_objects.end(),
                        [&](const KernelObject& kept) { return kept.kind == kind && kept.id == id; }),
        m_objects.end());
}

LRESULT HostFrame::AnswerParam(WPARAM target, const ParamQuery* query)
{
    if (!query)
        return 0;
    if (!m_pluginConnection && query->requester)
        m_pluginConnection = query->requester;
    const std::string name = Text(query->name);
    const std::string index = std::to_string(query->index);
    if (query->operation == ParamOperationSet) {
        // A set's value word is the value: the host takes note and writes nothing through it.
        PrintLine("tell " + std::to_string(target) + " " + name + " " + index + " "
            + std::to_string(static_cast<std::int32_t>(query->value)));
        return 0;
    }
    const std::string line = "ask " + std::to_string(target) + " " + name + " " + index;
    auto answer = m_answers.find({ target, name });
    if (answer == m_answers.end())
        answer = m_answers.find({ std::nullopt, name });
    if (answer == m_answers.end() || query->operation != ParamOperationQuery || !query->value) {
        PrintLine(line + " -> none");
        return 0;
    }
    if (query->valueType == ParamValueText) {
        CopyCut(answer->second, reinterpret_cast<char*>(query->value), kParamTextLimit);
    } else {
        std::int32_t number = 0;
        if (!ParseInt(answer->second, number)) {
            PrintLine(line + " -> none (" + answer->second + " is not a number)");
            return 0;
        }
        std::memcpy(reinterpret_cast<void*>(query->value), &number, sizeof number);
    }
    PrintLine(line + " -> " + answer->second);
    return 1;
}
