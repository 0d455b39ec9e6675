#include "stm32f7/model/CDspLog.h"

#include "description/CKOVAPavinParameter.h"
#include "stm32f7/description/CDspLogSettings.h"
#include "stm32f7/description/CPavinDspLog.h"
#include "stm32f7/model/ControlDefaults.h"
#include "stm32f7/model/ProjectValue.h"

#include <boost/property_tree/ptree.hpp>

namespace {

constexpr const char* kName = "DSPLOG";

} // namespace

CDspLog CDspLog::LoadDefaults(const CDspLogSettings& dspLogDescription, std::int32_t timerCount)
{
    CDspLog trace;
    trace.timerCount = timerCount;
    trace.name = kName;
    const auto* category = dynamic_cast<const PAVIN::CPavinDspLog*>(dspLogDescription.Child(kName));
    if (!category)
        return trace;
    const auto read = [category](const char* symbol, const char* control) {
        const PAVIN::CKOVAPavinElement* parameter = category->Child(symbol);
        if (!parameter || !parameter->AsParameter() || parameter->ChildCount() == 0)
            return static_cast<const PAVIN::CKOVAPavinElement*>(nullptr);
        return PAVIN::FindChild(parameter, control);
    };
    TakeValue(trace.use, CheckedState(read("CFG_STM32F_DSPLOG_USE", "IDC_CHK_LOG")));
    TakeValue(trace.sta, CheckedState(read("CFG_STM32F_DSPLOG_STA", "IDC_CHK_LOG_STA")));
    TakeValue(trace.tmr, SelectedItemData(read("CFG_STM32F_DSPLOG_TMR", "IDC_CB_LOG_TMR")));
    TakeValue(trace.mode, SelectedItemData(read("CFG_STM32F_DSPLOG_MODE", "IDC_CB_LOG_MODE")));
    TakeValue(trace.cnt, SpinPosition(read("CFG_STM32F_DSPLOG_CNT", "IDC_ED_LOG_CNT")));
    return trace;
}

void CDspLog::Reset() { *this = CDspLog(); }

void CDspLog::Load(const boost::property_tree::ptree& element)
{
    name = TextOr(AttributeValue(element, "name"), kName);
    use = BooleanOr(AttributeValue(element, "enable"), false);
    sta = BooleanOr(ChildText(element, "CFG_STM32F_DSPLOG_STA"), false);
    tmr = IntegerOr(ChildText(element, "CFG_STM32F_DSPLOG_TMR"), 1);
    mode = IntegerOr(ChildText(element, "CFG_STM32F_DSPLOG_MODE"), 1);
    cnt = IntegerOr(ChildText(element, "CFG_STM32F_DSPLOG_CNT"), 2);
}
