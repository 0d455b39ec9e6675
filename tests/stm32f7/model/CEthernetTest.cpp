#include "stm32f7/model/CEthernet.h"

#include "stm32f7/model/CClock.h"
#include "stm32f7/model/ModelFixture.h"

#include <gtest/gtest.h>

#include <iterator>

namespace {

CClock CalculatedClock()
{
    CClock clock; // PLL output 96 MHz, SYSCLK 16 MHz
    clock.Calculate();
    return clock;
}

} // namespace

TEST(CEthernet, ResetValues)
{
    CEthernet ethernet;
    ethernet.use = true;
    ethernet.name = "Ethernet0";
    for (std::int32_t* field : { &ethernet.intlvl, &ethernet.phyid, &ethernet.mii, &ethernet.clksrc, &ethernet.mco1src,
             &ethernet.mco1pre, &ethernet.mco2src, &ethernet.mco2pre, &ethernet.phymode, &ethernet.filtermode,
             &ethernet.checksum, &ethernet.txbuffer, &ethernet.rxbuffer })
        *field = 9;
    ethernet.mco1Output = 5;
    ethernet.mco2Output = 6;
    ethernet.Reset();
    EXPECT_FALSE(ethernet.use);
    EXPECT_EQ(ethernet.name, "");
    EXPECT_EQ(ethernet.intlvl, 240);
    EXPECT_EQ(ethernet.phyid, 1);
    EXPECT_EQ(ethernet.mii, 1);
    EXPECT_EQ(ethernet.clksrc, 1);
    EXPECT_EQ(ethernet.mco1src, 0);
    EXPECT_EQ(ethernet.mco1pre, 1);
    EXPECT_EQ(ethernet.mco1Output, 0u);
    EXPECT_EQ(ethernet.mco2src, 0);
    EXPECT_EQ(ethernet.mco2pre, 1);
    EXPECT_EQ(ethernet.mco2Output, 0u);
    EXPECT_EQ(ethernet.phymode, 0);
    EXPECT_EQ(ethernet.filtermode, 0);
    EXPECT_EQ(ethernet.checksum, 3);
    EXPECT_EQ(ethernet.txbuffer, 2);
    EXPECT_EQ(ethernet.rxbuffer, 4);
}

TEST(CEthernet, CalculateMcoOutputs)
{
    const struct {
        const char* name;
        std::int32_t mco1src, mco1pre, mco2src, mco2pre;
        std::uint64_t mco1, mco2;
    } cases[] = {
        { "HSI and SYSCLK", 0, 1, 0, 1, 16000000, 16000000 }, { "LSE and nothing", 1, 1, 1, 1, 32768, 0 },
        { "HSE by 2 and HSE by 4", 2, 2, 2, 4, 13000000, 6500000 },
        { "PLL by 2 and PLL by 3", 3, 2, 3, 3, 48000000, 32000000 }, { "unknown sources", 4, 1, -1, 1, 0, 0 },
        { "prescalers of 0", 3, 0, 0, 0, 0, 0 },
        { "negative prescalers", 3, -1, 2, -2, 0, 0 }, // widened with their sign: no division by 0 either
    };
    const CClock clock = CalculatedClock();
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        CEthernet ethernet;
        ethernet.mco1src = test.mco1src;
        ethernet.mco1pre = test.mco1pre;
        ethernet.mco2src = test.mco2src;
        ethernet.mco2pre = test.mco2pre;
        ethernet.CalculateMcoOutputs(clock, 32768);
        EXPECT_EQ(ethernet.mco1Output, test.mco1);
        EXPECT_EQ(ethernet.mco2Output, test.mco2);
        ethernet.CalculateMcoOutputs(clock, 32768);
        EXPECT_EQ(ethernet.mco1Output, test.mco1) << "a second calculation gives the same";
    }
}

TEST(CEthernet, SourceFrequencies)
{
    const CClock clock = CalculatedClock();
    const std::uint64_t hsi = 12345; // not the clock record's
    const std::uint64_t lse = 32768;
    const struct {
        std::int32_t source;
        std::uint64_t mco1, mco2;
    } cases[] = {
        { 0, hsi, clock.sysclk },
        { 1, lse, 0 },
        { 2, clock.hse, clock.hse },
        { 3, clock.pllOutput, clock.pllOutput },
        { 4, 0, 0 },
        { -1, 0, 0 },
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.source);
        EXPECT_EQ(CEthernet::Mco1SourceFrequency(test.source, hsi, lse, clock), test.mco1);
        EXPECT_EQ(CEthernet::Mco2SourceFrequency(test.source, clock), test.mco2);
    }
}

TEST(CEthernet, LoadDefaultsReadsTheChannelCategory)
{
    CStm32HighMcuSettings settings;
    LoadTestChip(settings);
    const CEthernet channel = settings.MakeDefaultEthernet(0);
    EXPECT_EQ(channel.name, "Ethernet0");
    EXPECT_TRUE(channel.use);
    EXPECT_EQ(channel.intlvl, 176);
    EXPECT_EQ(channel.phyid, 0);
    EXPECT_EQ(channel.mii, 0);
    EXPECT_EQ(channel.phymode, 2);
    EXPECT_EQ(channel.filtermode, 1);
    EXPECT_EQ(channel.checksum, 2);
    EXPECT_EQ(channel.txbuffer, 3);
    EXPECT_EQ(channel.rxbuffer, 5);
    EXPECT_EQ(channel.clksrc, 2); // the later checked radio wins
    EXPECT_EQ(channel.mco1src, 3);
    EXPECT_EQ(channel.mco1pre, 2);
    EXPECT_EQ(channel.mco2src, 2);
    EXPECT_EQ(channel.mco2pre, 4);
    EXPECT_EQ(channel.mco1Output, 0u);
}

TEST(CEthernet, LoadDefaultsOfOtherChannels)
{
    CStm32HighMcuSettings settings;
    LoadTestChip(settings);
    const CEthernet unchecked = settings.MakeDefaultEthernet(1);
    EXPECT_EQ(unchecked.name, "Ethernet1");
    EXPECT_FALSE(unchecked.use);
    EXPECT_EQ(unchecked.clksrc, 0);
    EXPECT_EQ(unchecked.mii, 1);
    // Each differs from channel 0's where two of those share a value.
    EXPECT_EQ(unchecked.intlvl, 208);
    EXPECT_EQ(unchecked.phyid, 9);
    EXPECT_EQ(unchecked.phymode, 4);
    EXPECT_EQ(unchecked.filtermode, 3);
    EXPECT_EQ(unchecked.checksum, 0);
    EXPECT_EQ(unchecked.txbuffer, 16);
    EXPECT_EQ(unchecked.rxbuffer, 8);
    EXPECT_EQ(unchecked.mco1src, 1);
    EXPECT_EQ(unchecked.mco1pre, 5);
    EXPECT_EQ(unchecked.mco2src, 3);
    EXPECT_EQ(unchecked.mco2pre, 2);

    const CEthernet absent = settings.MakeDefaultEthernet(7);
    EXPECT_EQ(absent.name, "Ethernet7");
    EXPECT_EQ(absent.clksrc, 1);
    EXPECT_FALSE(absent.use);
    EXPECT_EQ(absent.intlvl, 240);
}

TEST(CEthernet, LoadTakesReadDefaults)
{
    CEthernet ethernet;
    ethernet.mii = 1;
    ethernet.name = "Ethernet4";
    ethernet.Load(
        ParseElement(R"(<Ethernet enable="true"><CFG_STM32F_ETHER_PHYID>7</CFG_STM32F_ETHER_PHYID></Ethernet>)"));
    EXPECT_EQ(ethernet.name, "Ethernet0");
    EXPECT_TRUE(ethernet.use);
    EXPECT_EQ(ethernet.phyid, 7);
    EXPECT_EQ(ethernet.mii, 0); // the read default, not the reset value
    EXPECT_EQ(ethernet.clksrc, 1);
    EXPECT_EQ(ethernet.checksum, 3);
}

TEST(CEthernet, SaveWritesNameUseAndThirteenSettings)
{
    CEthernet ethernet;
    ethernet.name = "Ethernet0";
    ethernet.mco1Output = 25000000;
    ethernet.rxbuffer = 8;
    boost::property_tree::ptree element;
    ethernet.Save(element);
    EXPECT_EQ(element.get<std::string>("<xmlattr>.name"), "Ethernet0");
    EXPECT_EQ(element.get<std::string>("<xmlattr>.enable"), "false");
    const auto names = ChildNames(element);
    ASSERT_EQ(names.size(), 13u);
    EXPECT_EQ(names.front(), "CFG_STM32F_ETHER_INTLVL");
    EXPECT_EQ(names.back(), "CFG_STM32F_ETHER_RXBUFFER");
    EXPECT_EQ(std::count(names.begin(), names.end(), "CFG_STM32F_ETHER_MCO1OUT"), 0);
    CEthernet loaded;
    loaded.Load(element);
    EXPECT_EQ(loaded.rxbuffer, 8);
    EXPECT_EQ(loaded.mii, 1);
}

namespace {

void ExpectSettings(const CEthernet& channel, const CEthernet& expected)
{
    EXPECT_EQ(channel.intlvl, expected.intlvl);
    EXPECT_EQ(channel.phyid, expected.phyid);
    EXPECT_EQ(channel.mii, expected.mii);
    EXPECT_EQ(channel.clksrc, expected.clksrc);
    EXPECT_EQ(channel.mco1src, expected.mco1src);
    EXPECT_EQ(channel.mco1pre, expected.mco1pre);
    EXPECT_EQ(channel.mco2src, expected.mco2src);
    EXPECT_EQ(channel.mco2pre, expected.mco2pre);
    EXPECT_EQ(channel.phymode, expected.phymode);
    EXPECT_EQ(channel.filtermode, expected.filtermode);
    EXPECT_EQ(channel.checksum, expected.checksum);
    EXPECT_EQ(channel.txbuffer, expected.txbuffer);
    EXPECT_EQ(channel.rxbuffer, expected.rxbuffer);
}

CEthernet Channel(std::int32_t intlvl, std::int32_t phyid, std::int32_t txbuffer, std::int32_t rxbuffer)
{
    CEthernet channel;
    channel.name = "Ethernet0";
    channel.intlvl = intlvl;
    channel.phyid = phyid;
    channel.txbuffer = txbuffer;
    channel.rxbuffer = rxbuffer;
    return channel;
}

// An RMII channel clocked by MCO1.
CEthernet Mco1Channel()
{
    CEthernet channel = Channel(176, 17, 12, 24);
    channel.use = true;
    channel.mii = 0;
    channel.clksrc = 1;
    channel.mco1src = 2;
    channel.mco1pre = 4;
    channel.mco2src = 3;
    channel.mco2pre = 5;
    channel.phymode = 0;
    channel.filtermode = 1;
    channel.checksum = 2;
    return channel;
}

// Its settings differ where those of Mco1Channel() share a value, and the other way round.
CEthernet ExternalClockChannel()
{
    CEthernet channel = Channel(208, 9, 16, 8);
    channel.mii = 1;
    channel.clksrc = 0;
    channel.mco1src = 3;
    channel.mco1pre = 1;
    channel.mco2src = 2;
    channel.mco2pre = 2;
    channel.phymode = 4;
    channel.filtermode = 3;
    channel.checksum = 0;
    return channel;
}

} // namespace

// Two channels, so that any two settings that share a value in one differ in the other: each setting
// is written under its own name and read from it, not from another's.
TEST(CEthernet, EachSettingIsSavedAndLoadedUnderItsOwnName)
{
    const struct {
        const char* name;
        CEthernet channel;
        const char* enable;
        ChildTexts element;
    } cases[] = {
        { "MCO1", Mco1Channel(), "true",
            { { "CFG_STM32F_ETHER_INTLVL", "176" }, { "CFG_STM32F_ETHER_PHYID", "17" }, { "CFG_STM32F_ETHER_MII", "0" },
                { "CFG_STM32F_ETHER_CLKSRC", "1" }, { "CFG_STM32F_ETHER_MCO1SRC", "2" },
                { "CFG_STM32F_ETHER_MCO1PRE", "4" }, { "CFG_STM32F_ETHER_MCO2SRC", "3" },
                { "CFG_STM32F_ETHER_MCO2PRE", "5" }, { "CFG_STM32F_ETHER_PHYMODE", "0" },
                { "CFG_STM32F_ETHER_FILTERMODE", "1" }, { "CFG_STM32F_ETHER_CHECKSUM", "2" },
                { "CFG_STM32F_ETHER_TXBUFFER", "12" }, { "CFG_STM32F_ETHER_RXBUFFER", "24" } } },
        { "external clock", ExternalClockChannel(), "false",
            { { "CFG_STM32F_ETHER_INTLVL", "208" }, { "CFG_STM32F_ETHER_PHYID", "9" }, { "CFG_STM32F_ETHER_MII", "1" },
                { "CFG_STM32F_ETHER_CLKSRC", "0" }, { "CFG_STM32F_ETHER_MCO1SRC", "3" },
                { "CFG_STM32F_ETHER_MCO1PRE", "1" }, { "CFG_STM32F_ETHER_MCO2SRC", "2" },
                { "CFG_STM32F_ETHER_MCO2PRE", "2" }, { "CFG_STM32F_ETHER_PHYMODE", "4" },
                { "CFG_STM32F_ETHER_FILTERMODE", "3" }, { "CFG_STM32F_ETHER_CHECKSUM", "0" },
                { "CFG_STM32F_ETHER_TXBUFFER", "16" }, { "CFG_STM32F_ETHER_RXBUFFER", "8" } } },
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& test = cases[i];
        SCOPED_TRACE(test.name);
        boost::property_tree::ptree saved;
        test.channel.Save(saved);
        EXPECT_EQ(saved.get<std::string>("<xmlattr>.enable"), test.enable);
        EXPECT_EQ(TextsOfChildren(saved), test.element);
        CEthernet loaded = cases[1 - i].channel; // the other channel's settings, to be read over
        loaded.Load(ElementOf(test.element));
        ExpectSettings(loaded, test.channel);
    }
}

TEST(CEthernet, AnElementWithoutSettingsLoadsEveryReadDefault)
{
    CEthernet channel = Mco1Channel();
    channel.mii = 1;
    channel.clksrc = 2;
    channel.phymode = 1; // no setting at its read default
    channel.Load(ParseElement("<Ethernet/>"));
    CEthernet defaults = Channel(240, 1, 2, 4);
    defaults.mii = 0;
    defaults.clksrc = 1;
    defaults.mco1src = 0;
    defaults.mco1pre = 1;
    defaults.mco2src = 0;
    defaults.mco2pre = 1;
    defaults.phymode = 0;
    defaults.filtermode = 0;
    defaults.checksum = 3;
    ExpectSettings(channel, defaults);
}
