// The three exports and the host's function table. Every entry forwards to thePlugin and answers a
// fixed default while there is no plug-in object; no exception leaves through this boundary.
#include "frame/CWD5BlvCpuSTM32F7.h"
#include "hostapi/HostRecords.h"

#include <cstdio>
#include <exception>

#define TQ6_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

template <typename Result, typename Call> Result Forward(Result fallback, Call call)
{
    if (!thePlugin)
        return fallback;
    try {
        return call(*thePlugin);
    } catch (const std::exception& exception) {
        std::fprintf(stderr, "stm32f7: %s\n", exception.what());
    } catch (...) {
        std::fprintf(stderr, "stm32f7: unknown exception\n");
    }
    return fallback;
}

int ApiGetApiVersion()
{
    return Forward(0, [](auto& plugin) { return plugin.GetApiVersion(); });
}

void ApiGetPluginInfo(PluginInfo* info)
{
    Forward(0, [info](auto& plugin) {
        plugin.GetPluginInfo(info);
        return 0;
    });
}

int ApiGetIconResourceId()
{
    return Forward(0, [](auto& plugin) { return plugin.GetIconResourceId(); });
}

int ApiGetBitmapResourceId()
{
    return Forward(0, [](auto& plugin) { return plugin.GetBitmapResourceId(); });
}

HICON ApiLoadPluginIcon()
{
    return Forward<HICON>(nullptr, [](auto& plugin) { return plugin.LoadPluginIcon(); });
}

HBITMAP ApiLoadPluginBitmap()
{
    return Forward<HBITMAP>(nullptr, [](auto& plugin) { return plugin.LoadPluginBitmap(); });
}

int ApiOnHostMessage(unsigned int request, int index, void* data)
{
    return Forward(0, [=](auto& plugin) { return plugin.OnHostMessage(request, index, data); });
}

void ApiReservedNotify(std::uint32_t word)
{
    Forward(0, [word](auto& plugin) {
        plugin.ReservedNotify(word);
        return 0;
    });
}

int ApiOpenProject(const char* path)
{
    return Forward(-1, [path](auto& plugin) { return plugin.OpenProject(path); });
}

int ApiOpenProjectWithChip(const char* path)
{
    return Forward(-1, [path](auto& plugin) { return plugin.OpenProjectWithChip(path); });
}

int ApiNewProject(std::uint32_t word)
{
    return Forward(-1, [word](auto& plugin) { return plugin.NewProject(word); });
}

int ApiSaveProject(const char* path)
{
    return Forward(-1, [path](auto& plugin) { return plugin.SaveProject(path); });
}

int ApiGenerate(const char* outputDirectory)
{
    return Forward(-1, [outputDirectory](auto& plugin) { return plugin.Generate(outputDirectory); });
}

int ApiGenerateExtra(std::uint32_t word)
{
    return Forward(-1, [word](auto& plugin) { return plugin.GenerateExtra(word); });
}

bool ApiValidate()
{
    return Forward(false, [](auto& plugin) { return plugin.Validate(); });
}

bool ApiCheckExtra(std::uint32_t word)
{
    return Forward(false, [word](auto& plugin) { return plugin.CheckExtra(word); });
}

int ApiReservedQuery(std::uint32_t first, std::uint32_t second)
{
    return Forward(-1, [=](auto& plugin) { return plugin.ReservedQuery(first, second); });
}

PluginApiTable s_table;

} // namespace

TQ6_EXPORT PluginApiTable* GetPluginApi()
{
    s_table = PluginApiTable { ApiGetApiVersion, ApiGetPluginInfo, ApiGetIconResourceId, ApiGetBitmapResourceId,
        ApiLoadPluginIcon, ApiLoadPluginBitmap, ApiOnHostMessage, ApiReservedNotify, ApiOpenProject,
        ApiOpenProjectWithChip, ApiNewProject, ApiSaveProject, ApiGenerate, ApiGenerateExtra, ApiValidate,
        ApiCheckExtra, ApiReservedQuery };
    return &s_table;
}

TQ6_EXPORT int KOVApStartPlugin(HostInfo* host, ChipIdentity* chip, const char* pluginFilePath)
{
    try {
        if (!thePlugin)
            thePlugin = new CWD5BlvCpuSTM32F7;
        return thePlugin->Initialize(host, chip, pluginFilePath);
    } catch (const std::exception& exception) {
        std::fprintf(stderr, "stm32f7: %s\n", exception.what());
    } catch (...) {
        std::fprintf(stderr, "stm32f7: unknown exception\n");
    }
    return -1;
}

TQ6_EXPORT void KOVApFinishPlugin()
{
    CWD5BlvCpuSTM32F7* plugin = thePlugin;
    if (!plugin)
        return;
    try {
        plugin->Finish();
    } catch (...) {
        std::fprintf(stderr, "stm32f7: exception while finishing\n");
    }
    thePlugin = nullptr;
}
