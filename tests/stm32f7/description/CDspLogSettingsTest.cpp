#include "stm32f7/description/CDspLogSettings.h"

#include "description/XmlText.h"
#include "stm32f7/description/CPavinDspLog.h"
#include "stm32f7/description/DescriptionData.h"

#include <gtest/gtest.h>

#include <cstdint>

using namespace PAVIN;

TEST(CDspLogSettings, ReadsTheTraceElement)
{
    CDspLogSettings dspLog;
    ASSERT_TRUE(dspLog.Load(DescriptionData("dsplog.pavin")));
    EXPECT_EQ(dspLog.ChildCount(), 1u); // the second DSPLOG is deleted
    CPU::CKOVADeviceDriver driver = dspLog.GetDriver();
    EXPECT_EQ(driver.initFunction, "_dsplog_init");
    EXPECT_EQ(driver.scriptFiles, (std::vector<std::string> { "dsplog.c.lua" }));
    ASSERT_EQ(dspLog.GetNonKnlIsrList().size(), 2u);
    EXPECT_EQ(dspLog.GetNonKnlIsrList()[0].interruptNumber, 44);
    EXPECT_EQ(dspLog.GetNonKnlIsrList()[1].id, "_tim3_isr");
}

TEST(CDspLogSettings, ValuesAreReadFromLeavesOnly)
{
    CDspLogSettings dspLog;
    ASSERT_TRUE(dspLog.Load(DescriptionData("dsplog.pavin")));
    struct Case {
        const char* name;
        std::int32_t value;
    };
    const Case cases[] = {
        { "CFG_OBJSZ_LOG_CORE", 32 },
        { "CFG_HEX", 16 },
        { "CFG_NEGATIVE", -3 },
        { "CFG_WORD", 0 },
        { "CFG_STM32F_DSPLOG_CNT", 0 }, // text beside a control description
        { "CFG_NESTED", 0 },
        { "CFG_SECOND", 0 }, // in the DSPLOG that was deleted
        { "CFG_MISSING", 0 },
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(dspLog.GetValue(test.name), test.value);
    }
}

TEST(CDspLogSettings, ACategoryNamedWithADigitIsNeverFound)
{
    CDspLogSettings dspLog;
    ASSERT_TRUE(dspLog.Load(DescriptionData("dsplog_digit.pavin")));
    EXPECT_NE(dynamic_cast<const CPavinDspLog*>(FindChild(&dspLog, "DSPLOG1")), nullptr);
    EXPECT_EQ(dspLog.GetDriver().initFunction, "");
    EXPECT_TRUE(dspLog.GetNonKnlIsrList().empty());
    EXPECT_EQ(dspLog.GetValue("CFG_OBJSZ_LOG_CORE"), 0);
}
