#include "PluginHost.h"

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
    std::string error;
    if (!m_plugin.Load(library, error))
        throw std::runtime_error("cannot load the plug-in " + library + ": " + error);
    m_table = m_plugin.getPluginApi();
    if (!m_table)
        throw std::runtime_error("the plug-in gives no function table: " + library);
    frame.Create(nullptr, "host", 0, RECT { 0, 0, 640, 480 }, nullptr, 0);
}

PluginHost::~PluginHost() { Finish(); }

int PluginHost::Start(const std::string& chip, const std::string& target)
{
    m_chipName = chip;
    m_target = target;
    HostInfo host { &frame, 1041, 0, m_directory.c_str(), m_config.c_str() };
    m_chip = ChipIdentity { "STMicroelectronics", m_chipName.c_str(), m_target.c_str() };
    const std::string pluginFile = PluginFile();
    m_started = true;
    return m_plugin.startPlugin(&host, &m_chip, pluginFile.c_str());
}

void PluginHost::Finish()
{
    if (m_started)
        m_plugin.finishPlugin();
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
