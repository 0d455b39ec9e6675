#include "pages/CClockView.h"

#include "PageFixture.h"
#include "resources/ResourceIds.h"

#include "pages/CCoreView.h"
#include "pages/NumberText.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <tuple>
#include <vector>

namespace {

// The clock page of a chip description, created and shown.
class ClockPageFixture : public PageFixture {
protected:
    void Open(const std::string& description, const std::string& chip)
    {
        Load(description, chip);
        m_page = Create<CClockView>();
        Activate(0);
    }
    HWND Item(int id) { return Control(m_page, id); }

    CClockView* m_page = nullptr;
};

class ClockViewTest : public ClockPageFixture {
protected:
    void SetUp() override
    {
        PageFixture::SetUp();
        Open(BundledChip("STM32F746NG"), "STM32F746NG");
    }
    void TypeTheExample()
    {
        Type(Item(IDC_EDIT_HSE), "25000000");
        Click(Item(IDC_RD_PLLSRC_HSE));
        Type(Item(IDC_EDIT_PLLM), "25");
        Type(Item(IDC_EDIT_PLLN), "400");
        Pick(Item(IDC_CMB_PLLP), 0); // 2
        Pick(Item(IDC_CMB_PLLQ), 6); // 8
        Click(Item(IDC_RD_SW_PLL));
        Pick(Item(IDC_CMB_HPRE), 0); // 1
        Pick(Item(IDC_CMB_PPRE1), 2); // 4
        Pick(Item(IDC_CMB_PPRE2), 1); // 2
    }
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

TEST_F(ClockViewTest, TheSheetLiesOverTheMarker)
{
    RECT marker;
    RECT place;
    CWnd::FromHandle(Item(IDC_SHEET_FRAME))->GetWindowRect(&marker);
    CWnd::FromHandle(Control(m_page, 0))->GetWindowRect(&place); // the sheet
    EXPECT_EQ(place.left, marker.left - 7);
    EXPECT_EQ(place.top, marker.top);
    EXPECT_EQ(place.right - place.left, marker.right - marker.left);
    EXPECT_EQ(place.bottom - place.top, marker.bottom - marker.top);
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
    } shown[] = { { IDC_ST_PLL48CK, "50000000" }, { IDC_ST_SYSCLK, "200000000" }, { IDC_ST_HCLK, "200000000" },
        { IDC_ST_PCLK1, "50000000" }, { IDC_ST_PCLK2, "100000000" } };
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
    Pick(Item(IDC_CMB_HSEBYP), 1);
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
    EXPECT_EQ(Text(Item(IDC_EDIT_PLLN)), "300");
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
    Type(Item(IDC_EDIT_PLLM), "0");
    EXPECT_EQ(Configs().clock.pllInput, 0u);
    EXPECT_EQ(Configs().clock.pll48ck, 0u);
    EXPECT_EQ(Configs().clock.sysclk, 0u);
    Configs().clock.sysclk = 12345; // a recomputation would overwrite it
    Type(Item(IDC_EDIT_PLLM), "");
    EXPECT_EQ(Configs().clock.sysclk, 12345u);
    Type(Item(IDC_EDIT_PLLM), "25");
    EXPECT_EQ(Configs().clock.sysclk, 200000000u);
}

TEST_F(ClockViewTest, WithoutASwitchRadioTheSystemClocksAreZero)
{
    TypeTheExample();
    for (int id : { IDC_RD_SW_HSI, IDC_RD_SW_PLL, IDC_RD_SW_HSE })
        SendMessage(Item(id), BM_SETCHECK, BST_UNCHECKED);
    Pick(Item(IDC_CMB_HPRE), 0);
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
    EXPECT_EQ(Selection(Item(IDC_CMB_HPRE)), 0);
    m_page->SaveToConfig();
    EXPECT_EQ(Configs().clock.hpre, 1);
}

TEST_F(ClockViewTest, BypassAndVoltageDoNotRecompute)
{
    Configs().clock.sysclk = 12345;
    Pick(Item(IDC_CMB_HSEBYP), 1);
    Pick(Item(IDC_CMB_VOLTAGE), 2);
    EXPECT_EQ(Configs().clock.sysclk, 12345u);
    Pick(Item(IDC_CMB_PPRE1), 0);
    EXPECT_NE(Configs().clock.sysclk, 12345u);
}

TEST_F(ClockViewTest, PllOnEnablesTheSixPllControlsWithoutRecomputing)
{
    Configs().clock.sysclk = 12345;
    Click(Item(IDC_CHK_PLLON));
    for (int id : { IDC_EDIT_PLLM, IDC_SPIN_PLLM, IDC_EDIT_PLLN, IDC_SPIN_PLLN, IDC_CMB_PLLP, IDC_CMB_PLLQ }) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(Enabled(Item(id)));
    }
    EXPECT_EQ(Configs().clock.sysclk, 12345u);
    Click(Item(IDC_CHK_PLLON));
    EXPECT_TRUE(Enabled(Item(IDC_EDIT_PLLM)));
    m_page->SaveToConfig();
    EXPECT_EQ(Configs().clock.pllon, 1);
}

TEST_F(ClockViewTest, LeavingTheHseEditClampsItToTheSpinRange)
{
    SetFocus(Item(IDC_EDIT_HSE));
    Type(Item(IDC_EDIT_HSE), "99999999");
    SetFocus(nullptr);
    EXPECT_EQ(Text(Item(IDC_EDIT_HSE)), "26000000");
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

using ClockViewWithoutDescriptionTest = ClockPageFixture;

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

namespace {

struct DistinctSetting {
    const char* name;
    std::int32_t CClock::*field;
    std::int32_t value;
};
// Each setting of a spin or a combo a value of its own, none of them one that the description chooses at first.
constexpr DistinctSetting kDistinctSettings[] = {
    { "HSEBYP", &CClock::hsebyp, 31 },
    { "PLLM", &CClock::pllm, 7 },
    { "PLLN", &CClock::plln, 123 },
    { "PLLP", &CClock::pllp, 6 },
    { "PLLQ", &CClock::pllq, 9 },
    { "HPRE", &CClock::hpre, 16 },
    { "PPRE1", &CClock::ppre1, 8 },
    { "PPRE2", &CClock::ppre2, 12 },
    { "VOLTAGE", &CClock::voltage, 21 },
};
constexpr std::uint64_t kDistinctHse = 8000000;

// The settings of the buttons, chosen so that each radio button is the checked one of its group once.
struct ButtonChoice {
    const char* name;
    std::int32_t pllsrc;
    std::int32_t pllon;
    std::int32_t sw;
    std::vector<int> checked;
};
const ButtonChoice kButtonChoices[] = {
    { "HSE, PLL on, PLL", 41, 55, 62, { IDC_RD_PLLSRC_HSE, IDC_CHK_PLLON, IDC_RD_SW_PLL } },
    { "HSI, PLL off, HSE", 40, 0, 61, { IDC_RD_PLLSRC_HSI, IDC_RD_SW_HSE } },
    { "HSI, PLL on, HSI", 40, 55, 60, { IDC_RD_PLLSRC_HSI, IDC_CHK_PLLON, IDC_RD_SW_HSI } },
};
constexpr int kButtons[]
    = { IDC_RD_PLLSRC_HSI, IDC_RD_PLLSRC_HSE, IDC_CHK_PLLON, IDC_RD_SW_HSI, IDC_RD_SW_HSE, IDC_RD_SW_PLL };

class ClockViewDistinctSettingsTest : public ClockPageFixture {
protected:
    void SetUp() override
    {
        PageFixture::SetUp();
        Open(PageData("CLOCKCHIP.pavin"), "CLOCKCHIP");
    }
    // The page shown again on a clock of the distinct settings and the buttons' choice.
    void Show(const ButtonChoice& choice)
    {
        CClock& clock = Configs().clock;
        clock.hse = kDistinctHse;
        for (const DistinctSetting& setting : kDistinctSettings)
            clock.*setting.field = setting.value;
        clock.pllsrc = choice.pllsrc;
        clock.pllon = choice.pllon;
        clock.sw = choice.sw;
        Activate(0);
    }
};

} // namespace

TEST_F(ClockViewDistinctSettingsTest, EachSettingLoadsIntoItsOwnControl)
{
    for (const ButtonChoice& choice : kButtonChoices) {
        SCOPED_TRACE(choice.name);
        Show(choice);
        const struct {
            int id;
            const char* text;
        } edits[] = { { IDC_EDIT_HSE, "8000000" }, { IDC_EDIT_PLLM, "7" }, { IDC_EDIT_PLLN, "123" } };
        for (const auto& edit : edits) {
            SCOPED_TRACE(edit.id);
            EXPECT_EQ(Text(Item(edit.id)), edit.text);
        }
        for (int combo : { IDC_CMB_HSEBYP, IDC_CMB_PLLP, IDC_CMB_PLLQ, IDC_CMB_HPRE, IDC_CMB_PPRE1, IDC_CMB_PPRE2,
                 IDC_CMB_VOLTAGE }) {
            SCOPED_TRACE(combo);
            EXPECT_EQ(Selection(Item(combo)), 1) << "the item of the setting's value, the second";
        }
        for (int button : kButtons) {
            SCOPED_TRACE(button);
            const bool chosen = std::find(choice.checked.begin(), choice.checked.end(), button) != choice.checked.end();
            EXPECT_EQ(Checked(Item(button)), chosen);
        }
    }
}

TEST_F(ClockViewDistinctSettingsTest, EachSettingStoresIntoItsOwnField)
{
    for (const ButtonChoice& choice : kButtonChoices) {
        SCOPED_TRACE(choice.name);
        Show(choice);
        Configs().clock = CClock();
        m_page->SaveToConfig();
        const CClock& clock = Configs().clock;
        EXPECT_EQ(clock.hse, kDistinctHse);
        for (const DistinctSetting& setting : kDistinctSettings) {
            SCOPED_TRACE(setting.name);
            EXPECT_EQ(clock.*setting.field, setting.value);
        }
        EXPECT_EQ(clock.pllsrc, choice.pllsrc);
        EXPECT_EQ(clock.pllon, choice.pllon);
        EXPECT_EQ(clock.sw, choice.sw);
    }
}

TEST_F(ClockViewWithoutDescriptionTest, ALoadUnchecksTheRadiosButKeepsThePllOnCheck)
{
    Open(PageData("PAGECHIP.pavin"), "PAGECHIP");
    const HWND pllOn = Item(IDC_CHK_PLLON);
    Click(pllOn);
    const bool pllOnChecked = Checked(pllOn);
    for (int radio : { IDC_RD_PLLSRC_HSE, IDC_RD_SW_PLL })
        Click(Item(radio));
    Activate(0);
    EXPECT_EQ(Checked(pllOn), pllOnChecked);
    for (int radio : { IDC_RD_PLLSRC_HSI, IDC_RD_PLLSRC_HSE, IDC_RD_SW_HSI, IDC_RD_SW_PLL, IDC_RD_SW_HSE }) {
        SCOPED_TRACE(radio);
        EXPECT_FALSE(Checked(Item(radio)));
    }
}
