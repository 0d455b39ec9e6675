#include "stm32f7/model/CDspLog.h"

#include "stm32f7/model/ModelFixture.h"

#include <gtest/gtest.h>

TEST(CDspLog, ResetValues)
{
    CDspLog trace;
    trace.timerCount = 14;
    trace.name = "DSPLOG";
    trace.use = true;
    trace.tmr = 5;
    trace.mode = 2;
    trace.cnt = 8;
    trace.sta = true;
    trace.Reset();
    EXPECT_EQ(trace.timerCount, 0);
    EXPECT_EQ(trace.name, "");
    EXPECT_FALSE(trace.use);
    EXPECT_EQ(trace.tmr, 1);
    EXPECT_EQ(trace.mode, 1);
    EXPECT_EQ(trace.cnt, 0);
    EXPECT_FALSE(trace.sta);
}

TEST(CDspLog, LoadDefaultsReadsTheTraceCategory)
{
    CStm32HighMcuSettings settings;
    LoadTestChip(settings);
    const CDspLog trace = settings.MakeDefaultDspLog(4);
    EXPECT_EQ(trace.timerCount, 4);
    EXPECT_EQ(trace.name, "DSPLOG");
    EXPECT_TRUE(trace.use);
    EXPECT_TRUE(trace.sta);
    EXPECT_EQ(trace.tmr, 5);
    EXPECT_EQ(trace.mode, 2);
    EXPECT_EQ(trace.cnt, 10);
}

TEST(CDspLog, LoadDefaultsWithoutTheDescriptionKeepsTheResetValues)
{
    CDspLogSettings empty;
    const CDspLog trace = CDspLog::LoadDefaults(empty, 3);
    EXPECT_EQ(trace.timerCount, 3);
    EXPECT_EQ(trace.name, "DSPLOG");
    EXPECT_FALSE(trace.use);
    EXPECT_EQ(trace.cnt, 0);
}

TEST(CDspLog, LoadTakesReadDefaultsAndKeepsTheTimerCount)
{
    CDspLog trace;
    trace.timerCount = 14;
    trace.Load(ParseElement(R"(<DSPLOG enable="true"><CFG_STM32F_DSPLOG_TMR>3</CFG_STM32F_DSPLOG_TMR></DSPLOG>)"));
    EXPECT_EQ(trace.timerCount, 14);
    EXPECT_EQ(trace.name, "DSPLOG");
    EXPECT_TRUE(trace.use);
    EXPECT_EQ(trace.tmr, 3);
    EXPECT_EQ(trace.mode, 1);
    EXPECT_EQ(trace.cnt, 2); // the read default, not the reset value
    EXPECT_FALSE(trace.sta);
}
