#include "PluginLoader.h"

#include <cstring>
#include <gtest/gtest.h>

LRESULT RecordingFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == HostMsgLog) {
        const auto* record = reinterpret_cast<const LogRecord*>(lParam);
        ++logs;
        const auto length = static_cast<std::size_t>(record->length);
        // The host reads the length's bytes; the zero after them lets a host read the text as a C string too.
        if (!record->text || record->length < 0 || std::strlen(record->text) != length) {
            ++unterminatedLogs;
            return 0;
        }
        lastLog.assign(record->text, length);
        return 0;
    }
    return CFrameWnd::WindowProc(message, wParam, lParam);
}

PluginLoader::PluginLoader(const std::string& path)
{
    std::string error;
    const bool loaded = m_plugin.Load(path.empty() ? std::string(TQ6_BIN_DIR "/stm32f7.so") : path, error);
    EXPECT_TRUE(loaded) << error;
    if (!loaded)
        return;
    table = m_plugin.getPluginApi();
    EXPECT_NE(table, nullptr);
    frame.Create(nullptr, "host", 0, RECT { 0, 0, 640, 480 }, nullptr, 0);
}

PluginLoader::~PluginLoader() { Finish(); }

int PluginLoader::Start(const char* chip, const char* target, unsigned language, const std::string& pluginFile,
    const std::string& root, const std::string& config)
{
    m_root = root;
    m_config = config;
    m_chipName = chip;
    m_target = target;
    HostInfo host { &frame, static_cast<std::uint16_t>(language), 0, m_root.c_str(), m_config.c_str() };
    m_chip = ChipIdentity { "STMicroelectronics", m_chipName.c_str(), m_target.c_str() };
    return m_plugin.startPlugin ? m_plugin.startPlugin(&host, &m_chip, pluginFile.c_str()) : -1;
}

void PluginLoader::Finish()
{
    if (m_plugin.finishPlugin)
        m_plugin.finishPlugin();
}
