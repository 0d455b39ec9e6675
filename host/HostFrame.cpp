#include "HostFrame.h"

#include "hostapi/HostRecords.h"
#include "hostapi/KernelObjectImage.h"
#include "platform/CodePage.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

std::string Text(const char* text) { return text ? text : ""; }

std::string KernelObjectLine(const char* verb, WPARAM kind, LPARAM record)
{
    // Every record but the base holds its ID text first.
    const void* address = reinterpret_cast<const void*>(record);
    return std::string(verb) + " " + std::to_string(kind) + " "
        + (address ? Kernel::Image::ReadText(address, Kernel::Image::kId) : std::string("null"));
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

HostFrame::HostFrame(std::map<std::string, std::string> answers)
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
        PrintLine(KernelObjectLine("add", wParam, lParam));
        return 0;
    case HostMsgRemoveKernelObject:
        PrintLine(KernelObjectLine("remove", wParam, lParam));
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

LRESULT HostFrame::AnswerParam(WPARAM target, const ParamQuery* query)
{
    if (!query)
        return 0;
    std::string line = "ask " + std::to_string(target) + " " + Text(query->name) + " " + std::to_string(query->index);
    auto answer = m_answers.find(Text(query->name));
    if (answer == m_answers.end() || query->operation != 0 || !query->value) {
        PrintLine(line + " -> none");
        return 0;
    }
    if (query->valueType == 1) {
        char* buffer = reinterpret_cast<char*>(query->value);
        std::size_t count = std::min(answer->second.size(), kParamTextLimit - 1);
        std::memcpy(buffer, answer->second.data(), count);
        buffer[count] = '\0';
    } else {
        *reinterpret_cast<std::int32_t*>(query->value)
            = static_cast<std::int32_t>(std::strtol(answer->second.c_str(), nullptr, 0));
    }
    PrintLine(line + " -> " + answer->second);
    return 1;
}
