#include "stm32f7/description/CStm32HighMcuSettings.h"

#include "stm32f7/model/CClock.h"
#include "stm32f7/model/CFsmc.h"
#include "stm32f7/model/CUart.h"
#include "stm32f7/model/ModelFixture.h"

#include <gtest/gtest.h>

TEST(DefaultBuilders, CoreFromTheCoreCategory)
{
    CStm32HighMcuSettings settings;
    LoadTestChip(settings);
    const CPU::Balvony::CKOVACpuCortexM core = settings.MakeDefaultCore();
    EXPECT_EQ(core.priorityBits, 3);
    EXPECT_TRUE(core.sleepMode);
    EXPECT_EQ(core.maxInterruptNumber, 0x70);
    EXPECT_EQ(core.systickLevel, 128);
    EXPECT_TRUE(core.systickUsed);
    EXPECT_EQ(core.exceptions.size(), CPU::Balvony::CKOVACpuCortexM::DefaultExceptions().size());
    EXPECT_EQ(core.systickDriver.initFunction, "_test_systick_init");
}

TEST(DefaultBuilders, ClockFromTheClockCategory)
{
    CStm32HighMcuSettings settings;
    LoadTestChip(settings);
    const CClock clock = settings.MakeDefaultClock();
    EXPECT_EQ(clock.hse, 25000000u);
    EXPECT_EQ(clock.hsi, 15000000u) << "the range's upper bound, whatever its lower one";
    EXPECT_EQ(clock.hsebyp, 1);
    EXPECT_EQ(clock.pllsrc, 1);
    EXPECT_EQ(clock.pllm, 25);
    EXPECT_EQ(clock.plln, 432);
    EXPECT_EQ(clock.pllp, 2);
    EXPECT_EQ(clock.pllq, 9);
    EXPECT_EQ(clock.pllon, 1);
    EXPECT_EQ(clock.sw, 2);
    EXPECT_EQ(clock.hpre, 1) << "a selected index past the items keeps the default";
    EXPECT_EQ(clock.ppre1, 4);
    EXPECT_EQ(clock.ppre2, 1) << "a spin box where a combo box is expected counts as absent";
    EXPECT_EQ(clock.voltage, 3);
    EXPECT_EQ(clock.sysclk, 0u);
}

TEST(DefaultBuilders, WithoutCategoriesTheResetValuesStay)
{
    CStm32HighMcuSettings empty;
    const CClock clock = empty.MakeDefaultClock();
    EXPECT_EQ(clock.hse, 26000000u);
    EXPECT_EQ(clock.hsi, 16000000u);
    EXPECT_EQ(clock.pllon, 0);
    const CPU::Balvony::CKOVACpuCortexM core = empty.MakeDefaultCore();
    EXPECT_EQ(core.priorityBits, 8);
    EXPECT_EQ(core.systickLevel, 255);
    const FsmcBank bank = empty.MakeDefaultFsmcBank();
    EXPECT_EQ(bank.faccen, 1);
    EXPECT_EQ(bank.mwid, 1);
}

TEST(DefaultBuilders, UartChannels)
{
    CStm32HighMcuSettings settings;
    LoadTestChip(settings);
    const struct {
        int channel;
        bool use;
        const char* deviceId;
        std::int32_t intlvl, txbufsz, rxbufsz, xoff, xon;
        bool hardflow;
    } cases[] = {
        { 0, true, "DID_TEST1", 160, 512, 1024, 800, 100, true },
        { 1, false, "DID_TEST2", 240, 256, 256, 192, 64, false }, // absent check boxes give false
        { 2, false, "", 240, 256, 256, 192, 64, true }, // described, but past the chip's count
        { -1, false, "", 240, 256, 256, 192, 64, true },
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.channel);
        const CUart uart = settings.MakeDefaultUart(test.channel);
        EXPECT_EQ(uart.use, test.use);
        EXPECT_EQ(uart.deviceId, test.deviceId);
        EXPECT_EQ(uart.intlvl, test.intlvl);
        EXPECT_EQ(uart.txbufsz, test.txbufsz);
        EXPECT_EQ(uart.rxbufsz, test.rxbufsz);
        EXPECT_EQ(uart.xoff, test.xoff);
        EXPECT_EQ(uart.xon, test.xon);
        EXPECT_EQ(uart.hardflow, test.hardflow);
        EXPECT_EQ(uart.name, "");
    }
}

TEST(DefaultBuilders, FsmcBank)
{
    CStm32HighMcuSettings settings;
    LoadTestChip(settings);
    const FsmcBank bank = settings.MakeDefaultFsmcBank();
    EXPECT_TRUE(bank.use);
    EXPECT_EQ(bank.accmod, 3);
    EXPECT_EQ(bank.wait, 1);
    EXPECT_EQ(bank.mwid, 0);
    EXPECT_EQ(bank.mtyp, 2);
    EXPECT_EQ(bank.faccen, 1) << "an unchecked FACCEN box leaves 1";
    EXPECT_EQ(bank.addset, 15);
    EXPECT_EQ(bank.datast, 0) << "not described";
    EXPECT_EQ(bank.addhld, 9);
    EXPECT_EQ(bank.busturn, 6);
    EXPECT_EQ(bank.extaddset, 5);
    EXPECT_EQ(bank.extdatast, 40);
    EXPECT_EQ(bank.extaddhld, 4);
    EXPECT_EQ(bank.extbusturn, 7);
}
