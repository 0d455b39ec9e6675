#include "stm32f7/description/CPavinDspLog.h"

#include "description/XmlText.h"

#include <gtest/gtest.h>

using namespace PAVIN;

namespace {

const char* const kDspLog = R"(<Category name="DSPLOG">
    <NonKnlIsr name="TIM2"><CFG_NKISRINTNO>44</CFG_NKISRINTNO><CFG_NKISR>_tim2_isr</CFG_NKISR></NonKnlIsr>
    <NonKnlIsr name="TIM3"><CFG_NKISRINTNO>45</CFG_NKISRINTNO></NonKnlIsr>
    <Isr name="NOT_READ"/>
    <Driver><init>_dsplog_init</init></Driver>
    <Parameter symbol="CFG_OBJSZ_LOG_CORE">32</Parameter>
</Category>)";

} // namespace

TEST(CPavinDspLog, ReadsHandlersDriverAndParameters)
{
    CPavinDspLog dspLog;
    dspLog.Parse(ParseXml(kDspLog), nullptr);
    EXPECT_EQ(dspLog.GetKey(), "DSPLOG");
    EXPECT_EQ(dspLog.AsCategory(), &dspLog);
    ASSERT_EQ(dspLog.NonKnlIsrs().size(), 2u);
    EXPECT_EQ(dspLog.NonKnlIsrs()[0].name, "TIM2");
    EXPECT_EQ(dspLog.NonKnlIsrs()[0].id, "_tim2_isr");
    EXPECT_EQ(dspLog.NonKnlIsrs()[1].interruptNumber, 45);
    EXPECT_EQ(dspLog.Driver().initFunction, "_dsplog_init");
    EXPECT_EQ(dspLog.ChildCount(), 1u); // an Isr is nothing here
}

TEST(CPavinDspLog, ClearEmptiesTheListAndTheDriver)
{
    CPavinDspLog dspLog;
    dspLog.Parse(ParseXml(kDspLog), nullptr);
    dspLog.Clear();
    EXPECT_TRUE(dspLog.NonKnlIsrs().empty());
    EXPECT_EQ(dspLog.Driver().initFunction, "");
    EXPECT_EQ(dspLog.ChildCount(), 0u);
    EXPECT_EQ(dspLog.GetKey(), "DSPLOG");
}
