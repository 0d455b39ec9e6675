#include "stm32f7/model/CClock.h"

#include "stm32f7/model/ModelFixture.h"

#include <gtest/gtest.h>

#include <iterator>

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

// Every stored setting of the clock, HSI and the derived frequencies left out.
void ExpectSettings(const CClock& clock, const CClock& expected)
{
    EXPECT_EQ(clock.hse, expected.hse);
    EXPECT_EQ(clock.hsebyp, expected.hsebyp);
    EXPECT_EQ(clock.pllsrc, expected.pllsrc);
    EXPECT_EQ(clock.pllm, expected.pllm);
    EXPECT_EQ(clock.plln, expected.plln);
    EXPECT_EQ(clock.pllp, expected.pllp);
    EXPECT_EQ(clock.pllq, expected.pllq);
    EXPECT_EQ(clock.pllon, expected.pllon);
    EXPECT_EQ(clock.sw, expected.sw);
    EXPECT_EQ(clock.hpre, expected.hpre);
    EXPECT_EQ(clock.ppre1, expected.ppre1);
    EXPECT_EQ(clock.ppre2, expected.ppre2);
    EXPECT_EQ(clock.voltage, expected.voltage);
}

// SYSCLK from a bypassed HSE of 8 MHz: its settings differ where those of Clock216MHz() share a value.
CClock BypassedHse8MHz()
{
    CClock clock;
    clock.hse = 8000000;
    clock.hsebyp = 1;
    clock.pllsrc = 0;
    clock.pllm = 8;
    clock.plln = 192;
    clock.pllp = 8;
    clock.pllq = 4;
    clock.pllon = 1;
    clock.sw = 1;
    clock.hpre = 2;
    clock.ppre1 = 1;
    clock.ppre2 = 16;
    clock.voltage = 0;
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

// Two clocks, so that any two settings that share a value in one differ in the other: each setting
// is written under its own name and read from it, not from another's.
TEST(CClock, EachSettingIsSavedAndLoadedUnderItsOwnName)
{
    const struct {
        const char* name;
        CClock clock;
        ChildTexts element;
    } cases[] = {
        { "216 MHz from HSE 25 MHz", Clock216MHz(),
            { { "CFG_STM32F_CLOCK_HSE", "25000000" }, { "CFG_STM32F_CLOCK_HSEBYP", "0" },
                { "CFG_STM32F_CLOCK_PLLSRC", "1" }, { "CFG_STM32F_CLOCK_PLLM", "25" },
                { "CFG_STM32F_CLOCK_PLLN", "432" }, { "CFG_STM32F_CLOCK_PLLP", "2" }, { "CFG_STM32F_CLOCK_PLLQ", "9" },
                { "CFG_STM32F_CLOCK_PLLON", "1" }, { "CFG_STM32F_CLOCK_SW", "2" }, { "CFG_STM32F_CLOCK_HPRE", "1" },
                { "CFG_STM32F_CLOCK_PPRE1", "4" }, { "CFG_STM32F_CLOCK_PPRE2", "2" },
                { "CFG_STM32F_CLOCK_VOLTAGE", "0" } } },
        { "a bypassed HSE of 8 MHz", BypassedHse8MHz(),
            { { "CFG_STM32F_CLOCK_HSE", "8000000" }, { "CFG_STM32F_CLOCK_HSEBYP", "1" },
                { "CFG_STM32F_CLOCK_PLLSRC", "0" }, { "CFG_STM32F_CLOCK_PLLM", "8" },
                { "CFG_STM32F_CLOCK_PLLN", "192" }, { "CFG_STM32F_CLOCK_PLLP", "8" }, { "CFG_STM32F_CLOCK_PLLQ", "4" },
                { "CFG_STM32F_CLOCK_PLLON", "1" }, { "CFG_STM32F_CLOCK_SW", "1" }, { "CFG_STM32F_CLOCK_HPRE", "2" },
                { "CFG_STM32F_CLOCK_PPRE1", "1" }, { "CFG_STM32F_CLOCK_PPRE2", "16" },
                { "CFG_STM32F_CLOCK_VOLTAGE", "0" } } },
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& test = cases[i];
        SCOPED_TRACE(test.name);
        boost::property_tree::ptree cpu;
        test.clock.Save(cpu);
        ASSERT_EQ(ChildNames(cpu), std::vector<std::string> { "Clock" });
        EXPECT_EQ(TextsOfChildren(cpu.front().second), test.element);
        CClock loaded = cases[1 - i].clock; // the other clock's settings, to be read over
        loaded.Load(ElementOf(test.element));
        ExpectSettings(loaded, test.clock);
    }
}

TEST(CClock, AnElementWithoutSettingsLoadsEveryReadDefault)
{
    CClock clock;
    clock.hse = 8000000;
    clock.hsebyp = 1;
    clock.pllsrc = 1;
    clock.pllm = 8;
    clock.plln = 100;
    clock.pllp = 8;
    clock.pllq = 9;
    clock.pllon = 1;
    clock.sw = 2;
    clock.hpre = 512;
    clock.ppre1 = 4;
    clock.ppre2 = 16;
    clock.voltage = 3;
    clock.Load(ParseElement("<Clock/>"));
    CClock defaults;
    defaults.hse = 26000000;
    defaults.hsebyp = 0;
    defaults.pllsrc = 0;
    defaults.pllm = 16;
    defaults.plln = 192;
    defaults.pllp = 2;
    defaults.pllq = 4;
    defaults.pllon = 0;
    defaults.sw = 0;
    defaults.hpre = 1;
    defaults.ppre1 = 1;
    defaults.ppre2 = 1;
    defaults.voltage = 0;
    ExpectSettings(clock, defaults);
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
