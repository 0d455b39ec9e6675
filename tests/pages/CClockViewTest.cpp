#include "pages/CClockView.h"

#include "PageFixture.h"

#include "pages/CCoreView.h"
#include "pages/NumberText.h"

#include <cstdint>
#include <iterator>
#include <tuple>
#include <vector>

namespace {

class ClockViewTest : public PageFixture {
protected:
    void SetUp() override
    {
        PageFixture::SetUp();
        Load(BundledChip("STM32F746NG"), "STM32F746NG");
        m_page = Create<CClockView>();
        Activate(0);
    }
    HWND Item(int id) { return Control(m_page, id); }
    void TypeTheExample()
    {
        Type(Item(1032), "25000000");
        Click(Item(1021));
        Type(Item(1026), "25");
        Type(Item(1023), "400");
        Pick(Item(1030), 0); // 2
        Pick(Item(1014), 6); // 8
        Click(Item(1018));
        Pick(Item(1016), 0); // 1
        Pick(Item(1015), 2); // 4
        Pick(Item(1013), 1); // 2
    }

    CClockView* m_page = nullptr;
};

} // namespace

TEST(ClockText, ReadsAndWritesSixtyFourBits)
{
    EXPECT_EQ(StringToUInt64("  18446744073709551615"), 18446744073709551615u);
    EXPECT_EQ(StringToUInt64("25000000Hz"), 25000000u);
    EXPECT_EQ(StringToUInt64("-5"), 0u);
    EXPECT_EQ(StringToUInt64(""), 0u);
    EXPECT_EQ(UInt64ToString(18446744073709551615u), "18446744073709551615");
    EXPECT_EQ(Int64ToString(-2147483648LL), "-2147483648");
}

TEST_F(ClockViewTest, TheTwentyFiveMegahertzExampleGivesEveryDerivedFrequency)
{
    TypeTheExample();
    const CClock& clock = Configs().clock;
    EXPECT_EQ(clock.pllInput, 1000000u);
    EXPECT_EQ(clock.vco, 400000000u);
    EXPECT_EQ(clock.pllOutput, 200000000u);
    EXPECT_EQ(clock.pll48ck, 50000000u);
    EXPECT_EQ(clock.sysclk, 200000000u);
    EXPECT_EQ(clock.hclk, 200000000u);
    EXPECT_EQ(clock.pclk1, 50000000u);
    EXPECT_EQ(clock.pclk2, 100000000u);
    const struct {
        int id;
        const char* text;
    } shown[] = { { 1012, "50000000" }, { 1011, "200000000" }, { 1022, "200000000" }, { 1035, "50000000" },
        { 1025, "100000000" } };
    for (const auto& s : shown) {
        SCOPED_TRACE(s.id);
        EXPECT_EQ(Text(Item(s.id)), s.text);
    }
    EXPECT_EQ(clock.hse, 25000000u); // not stored yet: the model's own setting
    EXPECT_EQ(clock.plln, 432);
}

TEST_F(ClockViewTest, TheStoreWritesTheSettingsAndAReloadShowsThem)
{
    TypeTheExample();
    Pick(Item(1028), 1);
    m_page->SaveToConfig();
    const CClock& clock = Configs().clock;
    EXPECT_EQ(clock.hse, 25000000u);
    EXPECT_EQ(clock.pllsrc, 1);
    EXPECT_EQ(clock.pllm, 25);
    EXPECT_EQ(clock.plln, 400);
    EXPECT_EQ(clock.pllp, 2);
    EXPECT_EQ(clock.pllq, 8);
    EXPECT_EQ(clock.sw, 2);
    EXPECT_EQ(clock.hpre, 1);
    EXPECT_EQ(clock.ppre1, 4);
    EXPECT_EQ(clock.ppre2, 2);
    EXPECT_EQ(clock.hsebyp, 1);

    Configs().clock.plln = 300;
    Activate(0);
    EXPECT_EQ(Text(Item(1023)), "300");
    EXPECT_EQ(Configs().clock.vco, 300000000u); // the live computation of the reload
}

namespace {

// The stored settings of a clock: HSE, HSEBYP, PLLSRC, PLLM, PLLN, PLLP, PLLQ, PLLON, SW, HPRE, PPRE1, PPRE2 and
// VOLTAGE.
using ClockSettings = std::tuple<std::uint64_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
    std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t>;

ClockSettings Settings(const CClock& c)
{
    return { c.hse, c.hsebyp, c.pllsrc, c.pllm, c.plln, c.pllp, c.pllq, c.pllon, c.sw, c.hpre, c.ppre1, c.ppre2,
        c.voltage };
}

void SetSettings(CClock& c, const ClockSettings& settings)
{
    std::tie(
        c.hse, c.hsebyp, c.pllsrc, c.pllm, c.plln, c.pllp, c.pllq, c.pllon, c.sw, c.hpre, c.ppre1, c.ppre2, c.voltage)
        = settings;
}

} // namespace

// Two clocks, so that any two settings that share a value in one differ in the other: the load shows
// each in its own control and the store takes it from there.
TEST_F(ClockViewTest, EachSettingGoesThroughItsOwnControl)
{
    const struct {
        const char* name;
        ClockSettings settings;
    } cases[] = {
        { "216 MHz from HSE 25 MHz", { 25000000, 0, 1, 25, 432, 2, 9, 1, 2, 1, 4, 2, 3 } },
        { "a bypassed HSE of 8 MHz", { 8000000, 1, 0, 8, 192, 8, 4, 1, 1, 2, 1, 16, 0 } },
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        SetSettings(Configs().clock, cases[i].settings);
        Activate(0);
        SetSettings(Configs().clock, cases[1 - i].settings); // what a store that leaves a setting out keeps
        m_page->SaveToConfig();
        EXPECT_EQ(Settings(Configs().clock), cases[i].settings);
    }
}

TEST_F(ClockViewTest, MOfZeroGivesZeroAndAnEmptyMDoesNotRecompute)
{
    TypeTheExample();
    Type(Item(1026), "0");
    EXPECT_EQ(Configs().clock.pllInput, 0u);
    EXPECT_EQ(Configs().clock.pll48ck, 0u);
    EXPECT_EQ(Configs().clock.sysclk, 0u);
    Configs().clock.sysclk = 12345; // a recomputation would overwrite it
    Type(Item(1026), "");
    EXPECT_EQ(Configs().clock.sysclk, 12345u);
    Type(Item(1026), "25");
    EXPECT_EQ(Configs().clock.sysclk, 200000000u);
}

TEST_F(ClockViewTest, WithoutASwitchRadioTheSystemClocksAreZero)
{
    TypeTheExample();
    for (int id : { 1017, 1018, 1019 })
        SendMessage(Item(id), BM_SETCHECK, BST_UNCHECKED);
    Pick(Item(1016), 0);
    EXPECT_EQ(Configs().clock.sysclk, 0u);
    EXPECT_EQ(Configs().clock.hclk, 0u);
    EXPECT_EQ(Configs().clock.pclk1, 0u);
    EXPECT_EQ(Configs().clock.pclk2, 0u);
    EXPECT_EQ(Configs().clock.pll48ck, 50000000u);
}

TEST_F(ClockViewTest, AValueWithoutItsItemShowsTheFirstItemAndStoresIt)
{
    Configs().clock.hpre = 3;
    Activate(0);
    EXPECT_EQ(Selection(Item(1016)), 0);
    m_page->SaveToConfig();
    EXPECT_EQ(Configs().clock.hpre, 1);
}

TEST_F(ClockViewTest, BypassAndVoltageDoNotRecompute)
{
    Configs().clock.sysclk = 12345;
    Pick(Item(1028), 1);
    Pick(Item(1031), 2);
    EXPECT_EQ(Configs().clock.sysclk, 12345u);
    Pick(Item(1015), 0);
    EXPECT_NE(Configs().clock.sysclk, 12345u);
}

TEST_F(ClockViewTest, PllOnEnablesTheSixPllControlsWithoutRecomputing)
{
    Configs().clock.sysclk = 12345;
    Click(Item(1029));
    for (int id : { 1026, 1027, 1023, 1024, 1030, 1014 }) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(Enabled(Item(id)));
    }
    EXPECT_EQ(Configs().clock.sysclk, 12345u);
    Click(Item(1029));
    EXPECT_TRUE(Enabled(Item(1026)));
    m_page->SaveToConfig();
    EXPECT_EQ(Configs().clock.pllon, 1);
}

TEST_F(ClockViewTest, LeavingTheHseEditClampsItToTheSpinRange)
{
    SetFocus(Item(1032));
    Type(Item(1032), "99999999");
    SetFocus(nullptr);
    EXPECT_EQ(Text(Item(1032)), "26000000");
}

namespace {

// The frequencies a clock holds after the settings: those the page writes live and the model's own.
std::vector<std::uint64_t> DerivedFrequencies(const CClock& clock)
{
    return { clock.pllInput, clock.vco, clock.pllOutput, clock.sysclk, clock.hclk, clock.pclk1, clock.pclk2,
        clock.pll48ck };
}

} // namespace

TEST_F(ClockViewTest, APageLeftWithoutAStoreLeavesTheStoredSettingsFrequencies)
{
    Create<CCoreView>();
    const std::vector<std::uint64_t> stored = DerivedFrequencies(Configs().clock);
    ASSERT_NE(Configs().clock.sysclk, 0u);
    Type(Item(1026), "2"); // M
    ASSERT_NE(DerivedFrequencies(Configs().clock), stored) << "live while the page is shown";
    Activate(1);
    EXPECT_EQ(DerivedFrequencies(Configs().clock), stored) << "another page shown";
    EXPECT_EQ(Configs().clock.pllm, 25);

    Activate(0);
    Type(Item(1026), "2");
    ASSERT_NE(DerivedFrequencies(Configs().clock), stored);
    DestroyPages();
    EXPECT_EQ(DerivedFrequencies(Configs().clock), stored) << "the pages destroyed";
}

TEST_F(ClockViewTest, APageLeftAfterAStoreKeepsTheStoredFrequencies)
{
    Create<CCoreView>();
    TypeTheExample();
    m_page->SaveToConfig();
    const std::vector<std::uint64_t> stored = DerivedFrequencies(Configs().clock);
    Activate(1);
    EXPECT_EQ(DerivedFrequencies(Configs().clock), stored);
    EXPECT_EQ(Configs().clock.sysclk, 200000000u);
}

using ClockViewWithoutDescriptionTest = PageFixture;

TEST_F(ClockViewWithoutDescriptionTest, TheStoreWritesTheMissingDescriptionDefaults)
{
    Load(PageData("PAGECHIP.pavin"), "PAGECHIP");
    Configs().clock.pllon = 1;
    CClockView* page = Create<CClockView>();
    Activate(0);
    page->SaveToConfig();
    const CClock& clock = Configs().clock;
    EXPECT_EQ(clock.pllp, 0);
    EXPECT_EQ(clock.pllq, 4);
    EXPECT_EQ(clock.pllsrc, 0);
    EXPECT_EQ(clock.sw, 0);
    EXPECT_EQ(clock.pllon, 0);
    EXPECT_EQ(clock.hpre, 0);
}
