#include "stm32f7/document/CStm32HighMcuDocument.h"

#include "platform/MessageBox.h"
#include "resources/ResourceIds.h"
#include "stm32f7/document/LogLine.h"
#include "stm32f7/document/Validation.h"
#include "util/FileCopy.h"
#include "util/PathUtilities.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <filesystem>
#include <system_error>

// Generation is in Generation.cpp, the parameters in ParamInterface.cpp and the provider files, the
// checks of validation in Validation.cpp.

namespace {

constexpr WORD kJapanese = 1041;

bool IsSameFile(const std::string& first, const std::string& second)
{
    std::error_code error;
    return std::filesystem::equivalent(first, second, error) && !error;
}

} // namespace

CStm32HighMcuDocument::CStm32HighMcuDocument(std::unique_ptr<DocumentHost> host)
    : m_host(std::move(host))
{
    assert(m_host);
}

CStm32HighMcuDocument::~CStm32HighMcuDocument() = default;

CKOVAConfigs* CStm32HighMcuDocument::GetConfigs() { return &m_configs; }

PAVIN::CKOVAPavinSettings* CStm32HighMcuDocument::GetSettings() { return &m_settings; }

void CStm32HighMcuDocument::ReservedHook() { }

void CStm32HighMcuDocument::Reset()
{
    m_settings.Clear();
    m_configs.Reset();
    m_memUsage.Clear();
}

LRESULT CStm32HighMcuDocument::SendHostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return m_host->SendHostMessage(message, wParam, lParam);
}

bool CStm32HighMcuDocument::LoadDescription(const std::string& path)
{
    m_settings.SetChipName(m_host->ChipIdentity().name);
    if (!m_settings.Load(path))
        return false;
    m_settings.LoadSubDescriptions(path);
    m_configs.LoadDefaults(m_settings);
    return true;
}

bool CStm32HighMcuDocument::LoadProject(const std::string& path) { return m_configs.LoadProject(path.c_str(), 0); }

bool CStm32HighMcuDocument::SaveProject(const std::string& path)
{
    const std::string extension = GetFileExtension(GetFileName(path));
    if (extension == "qpx")
        return SaveProjectNative(path);
    if (extension == "xml")
        return SaveProjectXml(path);
    return false;
}

bool CStm32HighMcuDocument::KeepsTheProjectSections() const
{
    const std::vector<std::string> sections = m_configs.UnwritableSections();
    if (sections.empty())
        return true;
    std::string text = m_host->LoadResourceString(IDS_LOSSY_SAVE);
    for (std::size_t index = 0; index < sections.size(); ++index)
        text += (index == 0 ? " " : ", ") + sections[index];
    MessageBox(nullptr, text.c_str(), nullptr, MB_ICONERROR);
    return false;
}

bool CStm32HighMcuDocument::SaveProjectNative(const std::string& path)
{
    if (!KeepsTheProjectSections())
        return false;
    m_configs.SetProjectChip(m_host->ChipIdentity());
    return m_configs.SaveProjectNative(path.c_str(), 0);
}

bool CStm32HighMcuDocument::SaveProjectXml(const std::string& path)
{
    if (!KeepsTheProjectSections())
        return false;
    m_configs.SetProjectChip(m_host->ChipIdentity());
    if (!m_configs.SaveProjectXml(path.c_str(), 0))
        return false;

    const std::string styleSheet = m_host->StyleSheet();
    const std::string fileName = GetFileName(styleSheet);
    const std::string stem = RemoveFileExtension(fileName);
    const std::string extension = GetFileExtension(fileName);
    const WORD language = m_host->LanguageId();
    const std::string sourceName
        = language == kJapanese ? stem + "." + extension : stem + "." + std::to_string(language) + "." + extension;
    const std::string source = JoinRelativePath(GetParentPath(styleSheet), sourceName);
    const std::string destination = JoinRelativePath(GetParentPath(path), fileName);
    if (IsSameFile(source, destination))
        return true; // copying a file onto itself would empty it
    std::string error;
    return CopyFileWithTimes(source, destination, error);
}

int CStm32HighMcuDocument::GenerateExtra(std::uint32_t, LogCallback) { return 0; }

bool CStm32HighMcuDocument::CheckExtra(std::uint32_t, LogCallback) { return false; }

bool CStm32HighMcuDocument::Validate(LogCallback log)
{
    const std::vector<std::string> messages
        = ValidateConfiguration(m_settings, m_configs, KernelMaskLevel(), [this](UINT id) { return ResourceText(id); });
    for (const std::string& message : messages)
        LogLine(log, LogError, message);
    return messages.empty();
}

void CStm32HighMcuDocument::ValidateClock(std::vector<std::string>& messages)
{
    ValidateClockTree(m_settings, m_configs, messages, [this](UINT id) { return ResourceText(id); });
}

std::string CStm32HighMcuDocument::ResourceText(UINT id) const { return m_host->LoadResourceString(id); }

void CStm32HighMcuDocument::UpdateMemUsage()
{
    std::int32_t size = 0;
    const CDspLog& trace = m_configs.dspLog;
    if (trace.use) {
        const CDspLogSettings& description = m_settings.DspLogSettings();
        const auto total = static_cast<std::int64_t>(description.GetValue("CFG_OBJSZ_LOG_CORE"))
            + static_cast<std::int64_t>(description.GetValue("CFG_OBJSZ_LOG_UNIT")) * trace.cnt;
        size = static_cast<std::int32_t>(std::clamp<std::int64_t>(total, INT32_MIN, INT32_MAX));
    }
    m_memUsage.SetItem(m_host->LoadResourceString(IDS_TRACE_BUFFER), size);
}

int CStm32HighMcuDocument::CpuId() const { return m_host->CpuId(); }

CStm32HighMcuDocument* ChipDocument(CKOVApDocument* document) { return dynamic_cast<CStm32HighMcuDocument*>(document); }

const CStm32HighMcuDocument* ChipDocument(const CKOVApDocument* document)
{
    return dynamic_cast<const CStm32HighMcuDocument*>(document);
}
