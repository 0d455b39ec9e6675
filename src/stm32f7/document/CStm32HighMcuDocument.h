// CStm32HighMcuDocument: the document of an STM32 high-performance chip: the chip description, the
// user's configuration of the chip and the memory-usage list the host reads. It answers parameter
// queries by CFG_ name from nine providers (ParamInterface.cpp and the *Params.cpp files) and
// announces the kernel objects of the devices that are switched on or off
// (KernelObjectRegistration.cpp).
#pragma once

#include "documentapi/CKOVApDocument.h"
#include "stm32f7/description/CStm32HighMcuSettings.h"
#include "stm32f7/document/CKOVAMemUsageList.h"
#include "stm32f7/document/DocumentHost.h"
#include "stm32f7/model/CStm32HighMcuConfigs.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ParamAnswer;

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
    // Logs each problem of the configuration as an error line; true when there is none.
    bool Validate(LogCallback log) override;
    // 0 for a query that this plug-in sent itself; else 1 when a provider answered, else the
    // host's answer to the query (asked with target 1, then 4).
    int GetParam(const char* name, std::int32_t valueType, std::int32_t index, std::int32_t operation, ParamWord value,
        CKOVApApp* requester) override;
    // "CFG_PERIPH" and "CFG_CPU_ZORB4" are answered here; any other name goes to the host.
    int PeriphRequest(PeriphQuery* query) override;

    // The providers: each answers from the row of its table that a query's name was found in (a query
    // looks its name up once, in the directory of every provider's names, ParamInterface.cpp) and returns
    // true when it has answered, false when the row leaves the name unanswered. A name is answered only
    // in the form asked for: an integer or a text into the place of a query (operation 0), a text only
    // when the query asks for one (value type 1).
    virtual bool GetCoreParam(std::size_t row, std::int32_t index, const ParamAnswer& answer);
    virtual bool GetClockParam(std::size_t row, std::int32_t index, const ParamAnswer& answer);
    virtual bool GetGpioParam(std::size_t row, std::int32_t index, const ParamAnswer& answer);
    virtual bool GetUartParam(std::size_t row, std::int32_t index, const ParamAnswer& answer);
    virtual bool GetFsmcParam(std::size_t row, std::int32_t index, const ParamAnswer& answer);
    virtual bool GetEtherParam(std::size_t row, std::int32_t index, const ParamAnswer& answer);
    virtual bool GetDspLogParam(std::size_t row, std::int32_t index, const ParamAnswer& answer);
    virtual bool GetCrypParam(std::size_t row, std::int32_t index, const ParamAnswer& answer);
    virtual bool GetVersionParam(std::size_t row, std::int32_t index, const ParamAnswer& answer);
    // "CFG_PERIPH": a count query for the key, or the "ether" and "cryp" switches; 0 when not answered.
    virtual int HandlePeriphControl(const PeriphQuery& query, const char* key);
    // "CFG_CPU_ZORB4": "HASH_MPF" resizes the HASH memory pool in a set; 0 for any other subject.
    virtual int HandleNetStackRequest(const PeriphQuery& query, const NetStackSubject* subject);

    // The kernel objects of a device announced to the host (use) or withdrawn from it.
    void RegisterUartObjects(int channel, bool use); // channel 0 is USART1
    void RegisterEtherObjects(int channel, bool use);
    // Withdraws every trace timer's handler and, with use, announces the one of timer "TIM<timer>".
    void RegisterDspLogTimer(std::int32_t timer, bool use);
    // The CRYP and HASH units' own records of the crypto description, which stay marked for external use.
    void RegisterCrypObjects(bool use);
    // Replaces the HASH memory pool by one of factor times its blocks; nothing for a factor that is
    // not positive or a product that does not fit.
    void ResizeHashMemPool(std::int32_t factor);
    // Tells the host how many receive buffers the used Ethernet channels add.
    void SendNetBufCount();

    // The plug-in's own questions to the host; false (0) when the host does not answer.
    bool IsNetStackAvailable();
    bool IsNetStackIpv6Used();
    bool IsNetStackSnmpUsed();
    std::int32_t KernelMaskLevel();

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

    // Appends the messages of the clock checks; recomputes the MCO outputs of the used Ethernet channels.
    void ValidateClock(std::vector<std::string>& messages);

    const CStm32HighMcuSettings& Settings() const { return m_settings; }
    int CpuId() const; // the chip number of the host's chip name
    CStm32HighMcuConfigs& Configs() { return m_configs; }
    // Sends a message to the host's main frame (a page's kernel-object announcement) and returns its result.
    LRESULT SendHostMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    // The string-table text in the plug-in's current language.
    std::string ResourceText(UINT id) const;
    // True when a save keeps every section of the loaded project; else shows which it would drop.
    bool KeepsTheProjectSections() const;
    // A driver's scripts, then its files.
    void RunDriver(const CPU::CKOVADeviceDriver& driver, LogCallback log, const std::string& outputDirectory);
    // Whether the host answers 1 to a network-stack question.
    bool AskNetStack(const char* name);

    std::unique_ptr<DocumentHost> m_host;
    CKOVAMemUsageList m_memUsage;
    CStm32HighMcuSettings m_settings;
    CStm32HighMcuConfigs m_configs { m_settings };
};

// The chip document behind the document interface; null for a null document or one of another class.
CStm32HighMcuDocument* ChipDocument(CKOVApDocument* document);
const CStm32HighMcuDocument* ChipDocument(const CKOVApDocument* document);

// True when the requester is not null and is this plug-in's host connection.
bool IsSelfRequest(const CKOVApApp* requester, const CKOVApApp* self);
