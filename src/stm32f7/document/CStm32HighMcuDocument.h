// CStm32HighMcuDocument: the document of an STM32 high-performance chip.
#pragma once

#include "frame/CKOVApDocument.h"

#include <cstdint>
#include <string>
#include <vector>

// One entry of the memory-usage list the host asks for.
struct MemUsageItem {
    std::string name;
    std::int32_t size = 0;
};

class CStm32HighMcuDocument final : public CKOVApDocument {
public:
    CStm32HighMcuDocument() = default;
    ~CStm32HighMcuDocument() override;

    CKOVAConfigs* GetConfigs() override;
    PAVIN::CKOVAPavinSettings* GetSettings() override;
    void ReservedHook() override;
    void Reset() override;
    bool LoadProject(const std::string& path) override;
    bool SaveProject(const std::string& path) override;
    bool LoadDescription(const std::string& path) override;
    int Generate(const std::string& outputDirectory, LogCallback log) override;
    int GenerateExtra(std::uint32_t word, LogCallback log) override;
    bool CheckExtra(std::uint32_t word, LogCallback log) override;
    bool Validate(LogCallback log) override;
    int GetParam(const char* name, std::int32_t valueType, std::int32_t index, std::int32_t operation,
        ParamWord value, CKOVApApp* requester) override;
    int PeriphRequest(PeriphQuery* query) override;

    // Rebuilds the memory-usage list; its items stay valid until the next rebuild.
    void UpdateMemUsage();
    const std::vector<MemUsageItem>& GetMemUsageList() const { return m_memUsage; }

private:
    std::vector<MemUsageItem> m_memUsage;
};
