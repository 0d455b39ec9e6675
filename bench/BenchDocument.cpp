#include "BenchDocument.h"

#include "stm32f7/description/CPavinCryp.h"
#include "stm32f7/description/ChipList.h"
#include "util/PathUtilities.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace {

class SilentHost final : public DocumentHost {
public:
    SilentHost(std::string pluginDirectory, std::string chip)
        : m_pluginDirectory(std::move(pluginDirectory))
        , m_chip(std::move(chip))
    {
    }

    ProjectChip ChipIdentity() const override { return { "STMicroelectronics", m_chip, "-" }; }
    std::string StyleSheet() const override { return {}; }
    WORD LanguageId() const override { return 1041; }
    std::string LoadResourceString(UINT) const override { return {}; }
    std::string PluginDirectory() const override { return m_pluginDirectory; }
    std::string ExpandPath(const std::string& path) const override { return path; }
    int CpuId() const override { return std::stoi(m_chip.substr(6, 3)); }
    std::string CoreName() const override { return "Cortex-M7"; }
    CKOVApApp* HostConnection() override { return reinterpret_cast<CKOVApApp*>(&m_token); }
    LRESULT SendHostMessage(UINT, WPARAM, LPARAM) override { return 0; }

private:
    std::string m_pluginDirectory;
    std::string m_chip;
    char m_token = 0; // only its address stands for the host connection
};

} // namespace

BenchDocument::BenchDocument(const std::string& pluginDirectory, const std::string& chip)
    : m_pluginDirectory(pluginDirectory)
    , m_chip(chip)
    , m_document(std::make_unique<SilentHost>(pluginDirectory, chip))
{
    const std::string chipFile = pluginDirectory + "/cfg/STM32F7/STM32F7Chips.xml";
    ChipList chips;
    std::string error;
    if (!LoadChipList(chipFile, chips, error))
        throw std::runtime_error(error);
    const ChipEntry* entry = FindChipEntry(chips, chip);
    if (!entry)
        throw std::runtime_error("the chip file does not list " + chip);
    const std::string description = JoinRelativePath(GetParentPath(chipFile), entry->pavinFile);
    if (!m_document.LoadDescription(description))
        throw std::runtime_error("cannot load " + description);

    // The files LoadSubDescriptions reads, by the same rules.
    const CStm32HighMcuSettings& settings = m_document.Settings();
    const std::string directory = GetParentPath(description);
    m_descriptionFiles.push_back(description);
    if (settings.GetPeripheralCount("port") > 0)
        m_descriptionFiles.push_back(JoinRelativePath(directory, settings.Chip().Port()));
    const std::pair<const char*, const char*> optional[]
        = { { "ether", "Ethernet.pavin" }, { "tmr", "DispatchTrace.pavin" }, { "cryp", "Cryptographic.pavin" } };
    for (const auto& [key, file] : optional) {
        if (settings.GetPeripheralCount(key) > 0 && std::filesystem::exists(JoinRelativePath(directory, file)))
            m_descriptionFiles.push_back(JoinRelativePath(directory, file));
    }
}

void BenchDocument::UseEveryDevice()
{
    CStm32HighMcuConfigs& configs = m_document.Configs();
    configs.core.systickUsed = true;
    for (std::size_t channel = 0; channel < configs.uarts.size(); ++channel) {
        configs.uarts[channel].use = true;
        if (configs.uarts[channel].deviceId.empty())
            configs.uarts[channel].deviceId = "DID_USART" + std::to_string(channel + 1);
    }
    for (FsmcBank& bank : configs.fsmc.banks)
        bank.use = true;
    for (CEthernet& ethernet : configs.ethernets)
        ethernet.use = true;
    configs.dspLog.use = true;
    if (m_document.Settings().GetPeripheralCount("cryp") > 0) {
        configs.cryp.crypUse = true;
        configs.cryp.hashUse = true;
    }
}

void WriteHostPart(const std::string& path)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Tq6Project>\n  <Host/>\n</Tq6Project>\n";
    if (!file.flush())
        throw std::runtime_error("cannot write " + path);
}

void BenchDocument::SaveProject(const std::string& path)
{
    WriteHostPart(path);
    if (!m_document.SaveProjectNative(path))
        throw std::runtime_error("cannot save " + path);
}

std::vector<std::vector<std::string>> BenchDocument::ScriptLists()
{
    // The order of CStm32HighMcuDocument::Generate.
    const CStm32HighMcuSettings& settings = m_document.Settings();
    const CStm32HighMcuConfigs& configs = m_document.Configs();
    std::vector<std::vector<std::string>> lists { settings.ScriptFiles(), settings.Chip().ScriptFiles() };
    if (configs.core.systickUsed)
        lists.push_back(configs.core.systickDriver.scriptFiles);
    if (std::any_of(configs.uarts.begin(), configs.uarts.end(), [](const CUart& uart) { return uart.use; }))
        lists.push_back(settings.GetUartCommonDriver().scriptFiles);
    for (std::size_t channel = 0; channel < configs.ethernets.size(); ++channel) {
        if (configs.ethernets[channel].use)
            lists.push_back(settings.EtherSettings().GetDriver(static_cast<int>(channel)).scriptFiles);
    }
    if (configs.dspLog.use)
        lists.push_back(settings.DspLogSettings().GetDriver().scriptFiles);
    const CCrypSettings& crypto = settings.CrypSettings();
    if (settings.GetPeripheralCount("cryp") > 0 && crypto.IsLoaded()) {
        if (configs.cryp.crypUse && crypto.GetCryp())
            lists.push_back(crypto.GetCryp()->Driver().scriptFiles);
        if (configs.cryp.hashUse && crypto.GetHash())
            lists.push_back(crypto.GetHash()->Driver().scriptFiles);
    }
    for (std::vector<std::string>& list : lists) {
        for (std::string& script : list)
            script = JoinRelativePath(m_pluginDirectory, script);
    }
    return lists;
}
