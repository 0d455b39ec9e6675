#include "stm32f7/document/CStm32HighMcuDocument.h"

// The chip description, the configuration, the project file, the parameters, generation and
// validation come with the document's own model; until then the document holds nothing.

CStm32HighMcuDocument::~CStm32HighMcuDocument() = default;

CKOVAConfigs* CStm32HighMcuDocument::GetConfigs() { return nullptr; }

PAVIN::CKOVAPavinSettings* CStm32HighMcuDocument::GetSettings() { return nullptr; }

void CStm32HighMcuDocument::ReservedHook() { }

void CStm32HighMcuDocument::Reset() { }

bool CStm32HighMcuDocument::LoadProject(const std::string&) { return false; }

bool CStm32HighMcuDocument::SaveProject(const std::string&) { return false; }

bool CStm32HighMcuDocument::LoadDescription(const std::string&) { return false; }

int CStm32HighMcuDocument::Generate(const std::string&, LogCallback) { return 0; }

int CStm32HighMcuDocument::GenerateExtra(std::uint32_t, LogCallback) { return 0; }

bool CStm32HighMcuDocument::CheckExtra(std::uint32_t, LogCallback) { return false; }

bool CStm32HighMcuDocument::Validate(LogCallback) { return true; }

int CStm32HighMcuDocument::GetParam(const char*, std::int32_t, std::int32_t, std::int32_t, ParamWord, CKOVApApp*)
{
    return 0;
}

int CStm32HighMcuDocument::PeriphRequest(PeriphQuery*) { return 0; }

void CStm32HighMcuDocument::UpdateMemUsage() { m_memUsage.clear(); }
