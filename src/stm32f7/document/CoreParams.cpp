// The core provider: the Cortex-M core, the chip's identity, its memories and its MPU and FPU.
#include "stm32f7/document/CStm32HighMcuDocument.h"

#include "stm32f7/document/ParamProvider.h"
#include "stm32f7/document/ParamTable.h"

namespace {

struct CoreSource {
    const CStm32HighMcuConfigs& configs;
    const CStm32HighMcuSettings& settings;
    const DocumentHost& host;
    std::int32_t index;

    const CPU::Balvony::CKOVACpuCortexM& Core() const { return configs.core; }
    // The exception record of the index; null outside the list.
    const CPU::Balvony::CKOVACpuCortexM::Exception* Exception() const
    {
        const auto& exceptions = configs.core.exceptions;
        return index >= 0 && static_cast<std::size_t>(index) < exceptions.size()
            ? &exceptions[static_cast<std::size_t>(index)]
            : nullptr;
    }
    const PAVIN::CKOVAPavinChip& Chip() const { return settings.Chip(); }
};

using Answer = const ParamAnswer&;
using Source = const CoreSource&;

const ParamRow<CoreSource> kCoreRows[] = {
    { "CFG_PREEMPTION", nullptr, [](Source s, Answer a) { return a.Integer(s.Core().priorityBits); } },
    { "CFG_PREEMPTION_MAX", nullptr,
        [](Source s, Answer a) { return a.Integer(s.settings.MakeDefaultCore().priorityBits); } },
    { "CFG_SYSTICK_USE", nullptr, [](Source s, Answer a) { return a.Flag(s.Core().systickUsed); } },
    { "CFG_SYSTICK_INTLVL", nullptr, [](Source s, Answer a) { return a.Integer(s.Core().systickLevel); } },
    { "CFG_SYSTICK_INTNO", nullptr, [](Source s, Answer a) { return a.Integer(s.Core().systickIsr.interruptNumber); } },
    { "CFG_SYSTICK_ISR", nullptr, [](Source s, Answer a) { return a.Text(s.Core().systickIsr.id.View()); } },
    { "CFG_SYSTICK_EXINF", nullptr,
        [](Source s, Answer a) { return a.Text(s.Core().systickIsr.extendedInformation.View()); } },
    { "CFG_SYSTICK_INIT", nullptr, [](Source s, Answer a) { return a.Text(s.Core().systickDriver.initFunction); } },
    { "CFG_SLEEP_MODE", nullptr, [](Source s, Answer a) { return a.Flag(s.Core().sleepMode); } },
    { "CFG_INTNOMAX", nullptr, [](Source s, Answer a) { return a.Integer(s.Core().maxInterruptNumber); } },
    { "CFG_CPUID", nullptr, [](Source s, Answer a) { return a.Integer(s.host.CpuId()); } },
    { "CFG_CPU_TARGET", nullptr, [](Source s, Answer a) { return a.Text(s.host.ChipIdentity().target); } },
    { "CFG_CPU_CORE_COUNT", nullptr, [](Source, Answer a) { return a.Integer(1); } },
    { "CFG_CPU_COREID", nullptr, [](Source, Answer a) { return a.Integer(4); } },
    { "CFG_CPU_CORE", nullptr, [](Source s, Answer a) { return a.Text(s.host.CoreName()); } },
    { "CFG_CPU_CORE_DIR", nullptr, [](Source, Answer a) { return a.Text(""); } },
    { "CFG_EXCEPTION_COUNT", nullptr, [](Source s, Answer a) { return a.Count(s.Core().exceptions.size()); } },
    { "CFG_EXCEPTION_INTNO", nullptr,
        [](Source s, Answer a) { return s.Exception() && a.Integer(s.Exception()->number); } },
    { "CFG_EXCEPTION_DEFHDR", nullptr,
        [](Source s, Answer a) { return s.Exception() && a.Text(s.Exception()->defaultHandler); } },
    { "CFG_EXCEPTION_HDR", nullptr,
        [](Source s, Answer a) { return s.Exception() && a.Text(s.Exception()->userHandler); } },
    { "CFG_PERIPH_MPU", nullptr, [](Source s, Answer a) { return a.Integer(s.settings.GetPeripheralCount("mpu")); } },
    { "CFG_PERIPH_FPU", nullptr, [](Source s, Answer a) { return a.Integer(s.settings.GetPeripheralCount("fpu")); } },
    { "CFG_STM32F_FLASH_LOC", "CFG_FLASH_LOC",
        [](Source s, Answer a) { return a.Unsigned(s.Chip().FlashLocation()); } },
    { "CFG_STM32F_FLASH_SIZE", "CFG_FLASH_SIZE", [](Source s, Answer a) { return a.Unsigned(s.Chip().FlashSize()); } },
    { "CFG_STM32F_SRAM_LOC", "CFG_SRAM_LOC", [](Source s, Answer a) { return a.Unsigned(s.Chip().SramLocation()); } },
    { "CFG_STM32F_SRAM_SIZE", "CFG_SRAM_SIZE", [](Source s, Answer a) { return a.Unsigned(s.Chip().SramSize()); } },
};

} // namespace

const ParamProvider kCoreParams { ParamRowNamesOf<kCoreRows>, &CStm32HighMcuDocument::GetCoreParam };

bool CStm32HighMcuDocument::GetCoreParam(std::size_t row, std::int32_t index, const ParamAnswer& answer)
{
    return AnswerRow(kCoreRows, row, CoreSource { m_configs, m_settings, *m_host, index }, answer);
}
