// LogToHost: the plug-in's log callback; sends each line to the host and echoes it to the console.
#pragma once

#include "hostapi/HostRecords.h"

void LogToHost(const LogRecord* record);
