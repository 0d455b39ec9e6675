// Sends one line to a log callback of the host.
#pragma once

#include "hostapi/HostRecords.h"

#include <cstdint>
#include <string>

// The record lives only during the call, as the callback's contract allows.
inline void LogLine(LogCallback log, LogKind kind, const std::string& text)
{
    const LogRecord record { kind, 0, static_cast<std::int32_t>(text.size()), text.c_str() };
    log(&record);
}
