// CWD5BlvCpuSTM32F7: the plug-in object of the STM32F7 series, the class of thePlugin.
#pragma once

#include "frame/CWD5BlvSTM32HighMCU.h"

class CWD5BlvCpuSTM32F7 final : public CWD5BlvSTM32HighMCU {
public:
    CWD5BlvCpuSTM32F7() = default;
    ~CWD5BlvCpuSTM32F7() override;

    // Fills the record with the kept texts and the plug-in's GUID; the texts live with the object.
    void GetPluginInfo(PluginInfo* info) override;
    // Opens the project with the chip identity it names; an identity text it lacks takes the series' default.
    int OpenProjectWithChip(const char* path) override;
    // The pages of the loaded chip, with the STM32F7's USART pages.
    bool BuildPages() override;
};

// The plug-in's GUID, handed to the host in its plug-in information.
extern const char* const PluginGuid;

// The one plug-in object of the process, null before the start call and after the finish call.
extern CWD5BlvCpuSTM32F7* thePlugin;
