// CKOVApDocument: the document the plug-in object owns, seen through the operations it calls.
#pragma once

#include "hostapi/HostRecords.h"

#include <cstdint>
#include <string>

class CKOVAConfigs;
class CKOVApApp;
namespace PAVIN {
class CKOVAPavinSettings;
}

class CKOVApDocument {
public:
    CKOVApDocument() = default;
    CKOVApDocument(const CKOVApDocument&) = delete;
    CKOVApDocument& operator=(const CKOVApDocument&) = delete;
    virtual ~CKOVApDocument() = default;

    // The settings container: the user's configuration of the chip.
    virtual CKOVAConfigs* GetConfigs() = 0;
    // The chip description tree.
    virtual PAVIN::CKOVAPavinSettings* GetSettings() = 0;
    virtual void ReservedHook() = 0;
    virtual void Reset() = 0;
    virtual bool LoadProject(const std::string& path) = 0;
    // True when the project file was written.
    virtual bool SaveProject(const std::string& path) = 0;
    // True when the chip description was loaded.
    virtual bool LoadDescription(const std::string& path) = 0;
    virtual int Generate(const std::string& outputDirectory, LogCallback log) = 0;
    virtual int GenerateExtra(std::uint32_t word, LogCallback log) = 0;
    virtual bool CheckExtra(std::uint32_t word, LogCallback log) = 0;
    // True when the configuration has no problem; each problem is logged.
    virtual bool Validate(LogCallback log) = 0;
    // Non-zero when the parameter was answered or set.
    virtual int GetParam(const char* name, std::int32_t valueType, std::int32_t index, std::int32_t operation,
        ParamWord value, CKOVApApp* requester)
        = 0;
    virtual int PeriphRequest(PeriphQuery* query) = 0;
};
