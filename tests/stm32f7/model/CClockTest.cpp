#include "stm32f7/model/CClock.h"

#include "stm32f7/model/ModelFixture.h"

#include <gtest/gtest.h>

namespace {

struct Derived {
    std::uint64_t pllInput, vco, pllOutput, pll48ck, sysclk, hclk, pclk1, pclk2;
};

void ExpectDerived(const CClock& clock, const Derived& expected)
{
    EXPECT_EQ(clock.pllInput, expected.pllInput);
    EXPECT_EQ(clock.vco, expected.vco);
    EXPECT_EQ(clock.pllOutput, expected.pllOutput);
    EXPECT_EQ(clock.pll48ck, expected.pll48ck);
    EXPECT_EQ(clock.sysclk, expected.sysclk);
    EXPECT_EQ(clock.hclk, expected.hclk);
    EXPECT_EQ(clock.pclk1, expected.pclk1);
    EXPECT_EQ(clock.pclk2, expected.pclk2);
}

// The configuration of the bundled chips: SYSCLK 216 MHz from HSE 25 MHz through the PLL.
CClock Clock216MHz()
{
    CClock clock;
    clock.hse = 25000000;
    clock.pllsrc = 1;
    clock.pllm = 25;
    clock.plln = 432;
    clock.pllp = 2;
    clock.pllq = 9;
    clock.pllon = 1;
    clock.sw = 2;
    clock.ppre1 = 4;
    clock.ppre2 = 2;
    return clock;
}

} // namespace

TEST(CClock, ResetValues)
{
    CClock clock;
    for (std::uint64_t* field : { &clock.hse, &clock.hsi, &clock.pllInput, &clock.vco, &clock.pllOutput, &clock.sysclk,
             &clock.hclk, &clock.pclk1, &clock.pclk2, &clock.pll48ck })
        *field = 12345;
    for (std::int32_t* field : { &clock.hsebyp, &clock.pllsrc, &clock.pllm, &clock.plln, &clock.pllp, &clock.pllq,
             &clock.pllon, &clock.sw, &clock.hpre, &clock.ppre1, &clock.ppre2, &clock.voltage })
        *field = 7;
    clock.Reset();
    EXPECT_EQ(clock.hse, 26000000u);
    EXPECT_EQ(clock.hsi, 16000000u);
    EXPECT_EQ(clock.hsebyp, 0);
    EXPECT_EQ(clock.pllsrc, 0);
    EXPECT_EQ(clock.pllm, 16);
    EXPECT_EQ(clock.plln, 192);
    EXPECT_EQ(clock.pllp, 2);
    EXPECT_EQ(clock.pllq, 4);
    EXPECT_EQ(clock.pllon, 0);
    EXPECT_EQ(clock.sw, 0);
    EXPECT_EQ(clock.hpre, 1);
    EXPECT_EQ(clock.ppre1, 1);
    EXPECT_EQ(clock.ppre2, 1);
    EXPECT_EQ(clock.voltage, 0);
    ExpectDerived(clock, { 0, 0, 0, 0, 0, 0, 0, 0 });
}

TEST(CClock, Calculate)
{
    const auto with = [](void (*change)(CClock&)) {
        CClock clock;
        change(clock);
        return clock;
    };
    const struct {
        const char* name;
        CClock clock;
        Derived expected;
    } cases[] = {
        { "reset values", CClock(),
            { 1000000, 192000000, 96000000, 48000000, 16000000, 16000000, 16000000, 16000000 } },
        { "216 MHz from HSE 25 MHz", Clock216MHz(),
            { 1000000, 432000000, 216000000, 48000000, 216000000, 216000000, 54000000, 108000000 } },
        { "PLL from the reset HSE", with([](CClock& c) {
             c.sw = 2;
             c.pllsrc = 1;
             c.pllm = 26;
         }),
            { 1000000, 192000000, 96000000, 48000000, 96000000, 96000000, 96000000, 96000000 } },
        { "SYSCLK from HSE", with([](CClock& c) {
             c.sw = 1;
             c.hpre = 2;
         }),
            { 1000000, 192000000, 96000000, 48000000, 26000000, 13000000, 13000000, 13000000 } },
        { "PLLM 0", with([](CClock& c) {
             c.pllm = 0;
             c.sw = 2;
         }),
            { 0, 0, 0, 0, 0, 0, 0, 0 } },
        { "HPRE 0", with([](CClock& c) { c.hpre = 0; }),
            { 1000000, 192000000, 96000000, 48000000, 16000000, 0, 0, 0 } },
        { "PLLP, PLLQ, PPRE1 and PPRE2 0", with([](CClock& c) {
             c.pllp = 0;
             c.pllq = 0;
             c.ppre1 = 0;
             c.ppre2 = 0;
         }),
            { 1000000, 192000000, 0, 0, 16000000, 16000000, 0, 0 } },
        { "negative divisor widened with its sign", with([](CClock& c) { c.pllm = -1; }),
            { 0, 0, 0, 0, 16000000, 16000000, 16000000, 16000000 } },
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        CClock clock = test.clock;
        clock.Calculate();
        ExpectDerived(clock, test.expected);
    }
}

TEST(CClock, UnknownSourcesKeepTheirPreviousValues)
{
    CClock clock = Clock216MHz();
    clock.Calculate();
    clock.pllsrc = 2; // the PLL input stays 1 MHz
    clock.plln = 200;
    clock.sw = 3; // SYSCLK stays 216 MHz
    clock.hpre = 2;
    clock.Calculate();
    ExpectDerived(clock, { 1000000, 200000000, 100000000, 200000000 / 9, 216000000, 108000000, 27000000, 54000000 });
}

TEST(CClock, PllOnTakesNoPart)
{
    CClock on = Clock216MHz();
    CClock off = Clock216MHz();
    off.pllon = 0;
    on.Calculate();
    off.Calculate();
    EXPECT_EQ(on.sysclk, off.sysclk);
    EXPECT_EQ(on.pll48ck, off.pll48ck);
}

TEST(CClock, SaveWritesTheThirteenSettingsInOrder)
{
    boost::property_tree::ptree cpu;
    Clock216MHz().Save(cpu);
    ASSERT_EQ(ChildNames(cpu), std::vector<std::string> { "Clock" });
    const auto& element = cpu.front().second;
    EXPECT_EQ(ChildNames(element),
        (std::vector<std::string> { "CFG_STM32F_CLOCK_HSE", "CFG_STM32F_CLOCK_HSEBYP", "CFG_STM32F_CLOCK_PLLSRC",
            "CFG_STM32F_CLOCK_PLLM", "CFG_STM32F_CLOCK_PLLN", "CFG_STM32F_CLOCK_PLLP", "CFG_STM32F_CLOCK_PLLQ",
            "CFG_STM32F_CLOCK_PLLON", "CFG_STM32F_CLOCK_SW", "CFG_STM32F_CLOCK_HPRE", "CFG_STM32F_CLOCK_PPRE1",
            "CFG_STM32F_CLOCK_PPRE2", "CFG_STM32F_CLOCK_VOLTAGE" }));
    EXPECT_EQ(element.get<std::string>("CFG_STM32F_CLOCK_HSE"), "25000000");
    EXPECT_EQ(element.get<std::string>("CFG_STM32F_CLOCK_PPRE1"), "4");
}

TEST(CClock, LoadTakesReadDefaultsAndKeepsHsiAndTheDerivedValues)
{
    CClock clock = Clock216MHz();
    clock.hsi = 15000000;
    clock.Calculate();
    clock.Load(ParseElement(
        "<Clock><CFG_STM32F_CLOCK_HSE>8000000</CFG_STM32F_CLOCK_HSE>"
        "<CFG_STM32F_CLOCK_PLLM>x</CFG_STM32F_CLOCK_PLLM><CFG_STM32F_CLOCK_SW> 1 </CFG_STM32F_CLOCK_SW></Clock>"));
    EXPECT_EQ(clock.hse, 8000000u);
    EXPECT_EQ(clock.pllm, 16); // unreadable
    EXPECT_EQ(clock.sw, 1);
    EXPECT_EQ(clock.pllsrc, 0); // absent
    EXPECT_EQ(clock.plln, 192);
    EXPECT_EQ(clock.ppre1, 1);
    EXPECT_EQ(clock.hsi, 15000000u);
    EXPECT_EQ(clock.sysclk, 216000000u);
}

TEST(CClock, SaveThenLoadGivesTheSettingsBack)
{
    CClock saved = Clock216MHz();
    saved.hse = 18446744073709551615u;
    saved.voltage = -3;
    boost::property_tree::ptree cpu;
    saved.Save(cpu);
    CClock loaded;
    loaded.Load(cpu.front().second);
    EXPECT_EQ(loaded.hse, saved.hse);
    EXPECT_EQ(loaded.voltage, -3);
    EXPECT_EQ(loaded.pllq, 9);
    EXPECT_EQ(loaded.ppre2, 2);
}
