#include "PluginHost.h"

#include <dlfcn.h>
#include <stdexcept>

LRESULT QuietFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case HostMsgLog:
        ++logs;
        if (reinterpret_cast<const LogRecord*>(lParam)->kind == LogError)
            ++errors;
        return 0;
    case HostMsgAddKernelObject:
    case HostMsgRemoveKernelObject:
    case HostMsgGetParam:
    case HostMsgPeriphRequest:
        return 0;
    default:
        return CFrameWnd::WindowProc(message, wParam, lParam);
    }
}

PluginHost::PluginHost(std::string directory)
    : m_directory(std::move(directory))
    , m_config(m_directory + "/cfg")
{
    const std::string library = m_directory + "/stm32f7.so";
    m_library = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m_library)
        throw std::runtime_error(std::string("cannot load the plug-in: ") + dlerror());
    auto getApi = reinterpret_cast<GetPluginApiFunction>(dlsym(m_library, "GetPluginApi"));
    m_start = reinterpret_cast<StartPluginFunction>(dlsym(m_library, "KOVApStartPlugin"));
    m_finish = reinterpret_cast<FinishPluginFunction>(dlsym(m_library, "KOVApFinishPlugin"));
    m_table = getApi ? getApi() : nullptr;
    if (!m_table || !m_start || !m_finish)
        throw std::runtime_error("the plug-in lacks one of its exports: " + library);
    frame.Create(nullptr, "host", 0, RECT { 0, 0, 640, 480 }, nullptr, 0);
}

PluginHost::~PluginHost()
{
    Finish();
    dlclose(m_library);
}

int PluginHost::Start(const std::string& chip, const std::string& target)
{
    m_chipName = chip;
    m_target = target;
    HostInfo host { &frame, 1041, 0, m_directory.c_str(), m_config.c_str() };
    m_chip = ChipIdentity { "STMicroelectronics", m_chipName.c_str(), m_target.c_str() };
    const std::string pluginFile = PluginFile();
    m_started = true;
    return m_start(&host, &m_chip, pluginFile.c_str());
}

void PluginHost::Finish()
{
    if (m_started)
        m_finish();
    m_started = false;
}

int PluginHost::PageCount()
{
    int count = 0;
    m_table->onHostMessage(RequestPageCount, 0, &count);
    return count;
}

HWND PluginHost::PageWindow(int page)
{
    char title[256] = {};
    PageInfo info { nullptr, title, 0, 0, 0 };
    return m_table->onHostMessage(RequestPageInfo, page, &info) ? info.window : nullptr;
}
