#include "frame/LogToHost.h"

#include "frame/CWD5BlvCpuSTM32F7.h"

#include <cstdio>

void LogToHost(const LogRecord* record)
{
    if (!record)
        return;
    if (thePlugin)
        thePlugin->SendHostMessage(HostMsgLog, 0, reinterpret_cast<LPARAM>(record));
    std::fwrite(
        record->text ? record->text : "", 1, record->text ? static_cast<std::size_t>(record->length) : 0, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}
