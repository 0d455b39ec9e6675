#include "frame/CWD5BlvCpuSTM32F7.h"

#include "pages/CUartF7View.h"

const char* const PluginGuid = "{BF40597F-8272-4C66-A4E3-4608B590F1C4}";

CWD5BlvCpuSTM32F7* thePlugin = nullptr;

CWD5BlvCpuSTM32F7::~CWD5BlvCpuSTM32F7() = default;

void CWD5BlvCpuSTM32F7::GetPluginInfo(PluginInfo* info)
{
    if (!info)
        return;
    info->displayName = m_infoTexts[0];
    info->productName = m_infoTexts[1];
    info->fileVersion = m_infoTexts[2];
    info->fileDescription = m_infoTexts[3];
    info->legalCopyright = m_infoTexts[4];
    info->guid = PluginGuid;
}

int CWD5BlvCpuSTM32F7::OpenProjectWithChip(const char* path)
{
    return OpenProjectWithIdentity(path, MissingIdentity::TakesDefaults);
}

bool CWD5BlvCpuSTM32F7::BuildPages() { return BuildPagesWith(RUNTIME_CLASS(CUartF7View)); }
