// The dispatch-trace provider: the trace settings and the trace driver of the description.
#include "stm32f7/document/CStm32HighMcuDocument.h"

#include "stm32f7/document/ParamProvider.h"
#include "stm32f7/document/ParamTable.h"

namespace {

struct DspLogSource {
    const CDspLog& trace;
    const CDspLogSettings& description;
};

using Answer = const ParamAnswer&;
using Source = const DspLogSource&;

const ParamRow<DspLogSource> kDspLogRows[] = {
    { "CFG_STM32F_DSPLOG_USE", nullptr, [](Source s, Answer a) { return a.Flag(s.trace.use); } },
    { "CFG_STM32F_DSPLOG_STA", nullptr, [](Source s, Answer a) { return a.Flag(s.trace.sta); } },
    { "CFG_STM32F_DSPLOG_TMR", nullptr, [](Source s, Answer a) { return a.Integer(s.trace.tmr); } },
    { "CFG_STM32F_DSPLOG_MODE", nullptr, [](Source s, Answer a) { return a.Integer(s.trace.mode); } },
    { "CFG_STM32F_DSPLOG_CNT", nullptr, [](Source s, Answer a) { return a.Integer(s.trace.cnt); } },
    { "CFG_STM32F_DSPLOG_INIT", nullptr,
        [](Source s, Answer a) { return a.Text(s.description.GetDriver().initFunction); } },
};

} // namespace

const ParamProvider kDspLogParams { ParamRowNamesOf<kDspLogRows>, &CStm32HighMcuDocument::GetDspLogParam };

bool CStm32HighMcuDocument::GetDspLogParam(std::size_t row, std::int32_t, const ParamAnswer& answer)
{
    return AnswerRow(kDspLogRows, row, DspLogSource { m_configs.dspLog, m_settings.DspLogSettings() }, answer);
}
