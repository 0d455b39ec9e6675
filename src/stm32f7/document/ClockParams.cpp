// The clock provider: the clock-tree settings and the frequencies derived from them as last computed.
#include "stm32f7/document/CStm32HighMcuDocument.h"

#include "stm32f7/document/ParamProvider.h"
#include "stm32f7/document/ParamTable.h"

namespace {

using Answer = const ParamAnswer&;
using Source = const CClock&;

const ParamRow<CClock> kClockRows[] = {
    { "CFG_STM32F_CLOCK_HSE", nullptr, [](Source c, Answer a) { return a.Frequency(c.hse); } },
    { "CFG_STM32F_CLOCK_HSEBYP", nullptr, [](Source c, Answer a) { return a.Integer(c.hsebyp); } },
    { "CFG_STM32F_CLOCK_PLLSRC", nullptr, [](Source c, Answer a) { return a.Integer(c.pllsrc); } },
    { "CFG_STM32F_CLOCK_PLLM", nullptr, [](Source c, Answer a) { return a.Integer(c.pllm); } },
    { "CFG_STM32F_CLOCK_PLLN", nullptr, [](Source c, Answer a) { return a.Integer(c.plln); } },
    { "CFG_STM32F_CLOCK_PLLP", nullptr, [](Source c, Answer a) { return a.Integer(c.pllp); } },
    { "CFG_STM32F_CLOCK_PLLQ", nullptr, [](Source c, Answer a) { return a.Integer(c.pllq); } },
    { "CFG_STM32F_CLOCK_PLLON", nullptr, [](Source c, Answer a) { return a.Integer(c.pllon); } },
    { "CFG_STM32F_CLOCK_SW", nullptr, [](Source c, Answer a) { return a.Integer(c.sw); } },
    { "CFG_STM32F_CLOCK_HPRE", nullptr, [](Source c, Answer a) { return a.Integer(c.hpre); } },
    { "CFG_STM32F_CLOCK_PPRE1", nullptr, [](Source c, Answer a) { return a.Integer(c.ppre1); } },
    { "CFG_STM32F_CLOCK_PPRE2", nullptr, [](Source c, Answer a) { return a.Integer(c.ppre2); } },
    { "CFG_STM32F_CLOCK_VOLTAGE", nullptr, [](Source c, Answer a) { return a.Integer(c.voltage); } },
    { "CFG_STM32F_CLOCK_SYSCLK", nullptr, [](Source c, Answer a) { return a.Frequency(c.sysclk); } },
    { "CFG_STM32F_CLOCK_HCLK", nullptr, [](Source c, Answer a) { return a.Frequency(c.hclk); } },
    { "CFG_STM32F_CLOCK_PCLK1", nullptr, [](Source c, Answer a) { return a.Frequency(c.pclk1); } },
    { "CFG_STM32F_CLOCK_PCLK2", nullptr, [](Source c, Answer a) { return a.Frequency(c.pclk2); } },
    { "CFG_STM32F_CLOCK_HSI16", nullptr, [](Source c, Answer a) { return a.Frequency(c.hsi); } },
};

} // namespace

const ParamProvider kClockParams { ParamRowNamesOf<kClockRows>, &CStm32HighMcuDocument::GetClockParam };

bool CStm32HighMcuDocument::GetClockParam(std::size_t row, std::int32_t, const ParamAnswer& answer)
{
    return AnswerRow(kClockRows, row, m_configs.clock, answer);
}
