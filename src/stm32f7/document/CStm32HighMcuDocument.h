// CStm32HighMcuDocument: the document of an STM32 high-performance chip: the chip description, the
// user's configuration of the chip and the memory-usage list the host reads.
#pragma once

#include "documentapi/CKOVApDocument.h"
#include "stm32f7/description/CStm32HighMcuSettings.h"
#include "stm32f7/document/CKOVAMemUsageList.h"
#include "stm32f7/document/DocumentHost.h"
#include "stm32f7/model/CStm32HighMcuConfigs.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CStm32HighMcuDocument final : public CKOVApDocument {
public:
    // An empty description and a reset configuration; the host must not be null.
    explicit CStm32HighMcuDocument(std::unique_ptr<DocumentHost> host);
    ~CStm32HighMcuDocument() override;

    CKOVAConfigs* GetConfigs() override;
    PAVIN::CKOVAPavinSettings* GetSettings() override;
    void ReservedHook() override;
    // Empties the description and the memory-usage list and resets the configuration.
    void Reset() override;
    // The configuration read from the project file's first CPU element.
    bool LoadProject(const std::string& path) override;
    // Saves in the native form for the extension "qpx" and in the xml form for "xml"; false,
    // writing nothing, for any other extension, and after an error box when the save would drop
    // sections of the loaded project (CStm32HighMcuConfigs::UnwritableSections).
    bool SaveProject(const std::string& path) override;
    // Loads the description of the host's chip and its sub-descriptions and takes the
    // configuration's defaults from it; false, changing nothing else, when the file cannot be read.
    bool LoadDescription(const std::string& path) override;
    int Generate(const std::string& outputDirectory, LogCallback log) override;
    int GenerateExtra(std::uint32_t word, LogCallback log) override;
    bool CheckExtra(std::uint32_t word, LogCallback log) override;
    bool Validate(LogCallback log) override;
    int GetParam(const char* name, std::int32_t valueType, std::int32_t index, std::int32_t operation, ParamWord value,
        CKOVApApp* requester) override;
    int PeriphRequest(PeriphQuery* query) override;

    // Sets the size of the trace buffer item: 0 while the trace is unused.
    void UpdateMemUsage();
    const std::vector<CKOVAMemUsageList::Item>& GetMemUsageList() const { return m_memUsage.Items(); }
    bool SaveProjectNative(const std::string& path);
    // Writes the project, then copies the style sheet of the host's language beside it (unless it
    // is that very file); true only when both succeed.
    bool SaveProjectXml(const std::string& path);
    // Runs the scripts, found below the plug-in's directory, in one script engine, each writing the
    // file of its name without its last extension in the output directory; logs a line for each and
    // the error of each failure. True when every script ran.
    bool RunScriptFiles(const std::vector<std::string>& scripts, LogCallback log, const std::string& outputDirectory);
    // Copies each file, its path macro expanded, into the output directory unless the copy there is
    // up to date; logs as RunScriptFiles does. True when every file was copied or up to date.
    bool CopyOutputFiles(LogCallback log, const std::string& outputDirectory, const std::vector<std::string>& files);

    const CStm32HighMcuSettings& Settings() const { return m_settings; }
    CStm32HighMcuConfigs& Configs() { return m_configs; }

private:
    // True when a save keeps every section of the loaded project; else shows which it would drop.
    bool KeepsTheProjectSections() const;
    // A driver's scripts, then its files.
    void RunDriver(const CPU::CKOVADeviceDriver& driver, LogCallback log, const std::string& outputDirectory);

    std::unique_ptr<DocumentHost> m_host;
    CKOVAMemUsageList m_memUsage;
    CStm32HighMcuSettings m_settings;
    CStm32HighMcuConfigs m_configs { m_settings };
};
