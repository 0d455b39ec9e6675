// A stand-in plug-in that writes one byte past every space the host hands it for an answer, as a copy that
// clears one byte too many does: the host must name each space it wrote past.
#include "hostapi/HostRecords.h"

#include <cstring>

#define OVERRUN_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

constexpr char kText[] = "overrun";

void ClearOneByteTooMany(void* space, std::size_t size) { std::memset(space, 0, size + 1); }

void WriteText(char* buffer, std::size_t size)
{
    ClearOneByteTooMany(buffer, size);
    std::memcpy(buffer, kText, sizeof kText);
}

template <typename T> void WriteRecord(void* space, const T& record)
{
    ClearOneByteTooMany(space, sizeof record);
    std::memcpy(space, &record, sizeof record);
}

int ApiVersion() { return 110; }

int NoResource() { return 0; }

void GetInfo(PluginInfo* info) { WriteRecord(info, PluginInfo { kText, kText, kText, kText, kText, kText }); }

int OnHostMessage(unsigned int request, int index, void* data)
{
    switch (request) {
    case RequestGetParam: {
        const auto* query = static_cast<const ParamQuery*>(data);
        if (query->valueType == 1)
            WriteText(reinterpret_cast<char*>(query->value), kParamTextLimit);
        else
            WriteRecord(reinterpret_cast<void*>(query->value), std::int32_t { 1 });
        return 1;
    }
    case RequestInitProjectPath:
        WriteText(static_cast<char*>(data), static_cast<std::size_t>(index));
        return 1;
    case RequestPeriph: {
        const auto* query = static_cast<const PeriphQuery*>(data);
        if (query->operation == 0)
            WriteRecord(reinterpret_cast<void*>(query->value), std::int32_t { 1 });
        return 1;
    }
    case RequestPageCount:
    case RequestMemUsageCount:
        WriteRecord(data, 1);
        return 1;
    case RequestPageInfo: {
        char* title = static_cast<PageInfo*>(data)->title;
        WriteText(title, kPageTitleSize);
        WriteRecord(data, PageInfo { nullptr, title, 0, 0, -1 });
        return 1;
    }
    case RequestMemUsageItem:
        WriteRecord(data, MemUsageInfo { kText, 1 });
        return 1;
    case RequestActivatePage:
        return 1;
    default:
        return 0;
    }
}

PluginApiTable s_table { ApiVersion, GetInfo, NoResource, NoResource, nullptr, nullptr, OnHostMessage, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr };

} // namespace

OVERRUN_EXPORT PluginApiTable* GetPluginApi() { return &s_table; }

OVERRUN_EXPORT int KOVApStartPlugin(HostInfo*, ChipIdentity*, const char*) { return 0; }

OVERRUN_EXPORT void KOVApFinishPlugin() { }
