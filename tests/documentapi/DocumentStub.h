// DocumentStub: a document that does nothing but what a test gives it; every operation but the
// parameter query answers its failure or empty value.
#pragma once

#include "documentapi/CKOVApDocument.h"

#include <cstdint>
#include <string>

class DocumentStub : public CKOVApDocument {
public:
    CKOVAConfigs* GetConfigs() override { return nullptr; }
    PAVIN::CKOVAPavinSettings* GetSettings() override { return nullptr; }
    void ReservedHook() override { }
    void Reset() override { }
    bool LoadProject(const std::string&) override { return false; }
    bool SaveProject(const std::string&) override { return false; }
    bool LoadDescription(const std::string&) override { return false; }
    int Generate(const std::string&, LogCallback) override { return 0; }
    int GenerateExtra(std::uint32_t, LogCallback) override { return 0; }
    bool CheckExtra(std::uint32_t, LogCallback) override { return false; }
    bool Validate(LogCallback) override { return true; }
    int PeriphRequest(PeriphQuery*) override { return 0; }
};
