#include "pages/CEtherView.h"

#include "PageFixture.h"
#include "resources/ResourceIds.h"

#include <cstdint>
#include <iterator>
#include <tuple>

namespace {

constexpr int kMcoLists[] = { IDC_CMB_MCO1SRC, IDC_CMB_MCO1PRE, IDC_CMB_MCO2SRC, IDC_CMB_MCO2PRE };

class EtherViewTest : public PageFixture {
protected:
    void SetUp() override
    {
        PageFixture::SetUp();
        Load(PageData("ETHERCHIP.pavin"), "ETHERCHIP");
        ASSERT_EQ(Configs().ethernets.size(), 2u);
        Configs().ethernets[0].use = true;
        Configs().clock.pllOutput = 50000000;
        Configs().clock.sysclk = 200000000;
    }
    CEtherView* Page(int channel)
    {
        CEtherView* page = Create<CEtherView>(channel);
        Activate(m_pages++);
        return page;
    }
    CEthernet& Record(int channel) { return Configs().ethernets[static_cast<std::size_t>(channel)]; }

private:
    int m_pages = 0;
};

} // namespace

TEST_F(EtherViewTest, Mco1OfThePllByTwo)
{
    Record(0).clksrc = 1;
    CEtherView* page = Page(0);
    EXPECT_EQ(Text(Control(page, IDC_ED_INTNO)), "77");
    Pick(Control(page, IDC_CMB_MCO1SRC), 3); // PLL
    Pick(Control(page, IDC_CMB_MCO1PRE), 1); // "2"
    EXPECT_EQ(Text(Control(page, IDC_ST_MCO1_FREQ)), "25000000");
    EXPECT_EQ(Record(0).mco1Output, 25000000u);
    page->SaveToConfig();
    EXPECT_EQ(Record(0).mco1src, 3);
    EXPECT_EQ(Record(0).mco1pre, 2);
    EXPECT_TRUE(Enabled(Control(page, IDC_CMB_MCO1SRC)));
    EXPECT_FALSE(Enabled(Control(page, IDC_CMB_MCO2SRC)));
}

TEST_F(EtherViewTest, APrescalerOfZeroGivesNoOutput)
{
    Record(0).clksrc = 1;
    CEtherView* page = Page(0);
    Pick(Control(page, IDC_CMB_MCO1SRC), 3);
    Pick(Control(page, IDC_CMB_MCO1PRE), 2); // "0"
    EXPECT_EQ(Record(0).mco1Output, 0u);
    EXPECT_EQ(Text(Control(page, IDC_ST_MCO1_FREQ)), "0");
}

TEST_F(EtherViewTest, TheExternalClockComputesNothingAndDisablesTheMcoLists)
{
    Record(0).clksrc = 0;
    Record(0).mco1Output = 7;
    CEtherView* page = Page(0);
    const std::string shown = Text(Control(page, IDC_ST_MCO1_FREQ));
    Pick(Control(page, IDC_CMB_MCO1SRC), 3);
    EXPECT_EQ(Text(Control(page, IDC_ST_MCO1_FREQ)), shown);
    EXPECT_EQ(Record(0).mco1Output, 7u);
    for (int id : kMcoLists)
        EXPECT_FALSE(Enabled(Control(page, id))) << id;
}

TEST_F(EtherViewTest, Mco2SourceOneHasNoOutput)
{
    Record(0).clksrc = 2;
    Record(0).mco2src = 1;
    CEtherView* page = Page(0);
    EXPECT_EQ(Record(0).mco2Output, 0u);
    Pick(Control(page, IDC_CMB_MCO2SRC), 0); // SYSCLK
    Pick(Control(page, IDC_CMB_MCO2PRE), 1); // "4"
    EXPECT_EQ(Text(Control(page, IDC_ST_MCO2_FREQ)), "50000000");
}

TEST_F(EtherViewTest, TheClockSourceRadiosAndAStoreWithNoneChecked)
{
    Record(0).clksrc = 2;
    CEtherView* page = Page(0);
    EXPECT_FALSE(Checked(Control(page, IDC_RD_CLKSRC_EXT)));
    EXPECT_FALSE(Checked(Control(page, IDC_RD_CLKSRC_MCO1)));
    EXPECT_TRUE(Checked(Control(page, IDC_RD_CLKSRC_MCO2)));
    SendMessage(Control(page, IDC_RD_CLKSRC_MCO2), BM_SETCHECK, BST_UNCHECKED);
    page->SaveToConfig();
    EXPECT_EQ(Record(0).clksrc, 1);
}

TEST_F(EtherViewTest, TheStoreSendsTheUsedChannelsReceiveBuffers)
{
    Record(1).use = true;
    Record(1).rxbuffer = 5;
    CEtherView* page = Page(0);
    Type(Control(page, IDC_ED_RX_BUFFER), "8");
    messages.clear();
    page->SaveToConfig();
    EXPECT_EQ(Record(0).rxbuffer, 8);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].name, "CFG_ZORB4_NETBUF_CNT_ADD");
    EXPECT_EQ(messages[0].record, 13);
}

TEST_F(EtherViewTest, ADisabledUseDescriptionDisablesThePageOfAUsedChannel)
{
    Record(1).use = true;
    CEtherView* page = Page(1);
    EXPECT_FALSE(Enabled(Control(page, IDC_CHK_USE)));
    for (int id : { IDC_ED_INTLVL, IDC_ED_RX_BUFFER, IDC_RD_CLKSRC_EXT, IDC_RD_CLKSRC_MCO1, IDC_RD_CLKSRC_MCO2,
             IDC_CMB_MCO1SRC, IDC_CMB_MCO1PRE })
        EXPECT_FALSE(Enabled(Control(page, id))) << id;
    EXPECT_EQ(Text(Control(page, IDC_ED_INTNO)), "") << "no ISR: the template's text";
}

TEST_F(EtherViewTest, WithoutItsSourceListMco2HasNoOutput)
{
    Record(1).clksrc = 2;
    Record(1).mco1src = 0;
    Record(1).mco2Output = 99;
    CEtherView* page = Page(1);
    page->SaveToConfig();
    EXPECT_EQ(Record(1).mco2Output, 0u) << "not MCO1's HSI";
    EXPECT_EQ(Record(1).mco2src, 0);
    EXPECT_EQ(Record(1).mco2pre, 1);
}

TEST_F(EtherViewTest, ALoadAnnouncesTheChannelFromItsRecord)
{
    messages.clear();
    Page(0);
    ASSERT_FALSE(messages.empty());
    for (const auto& message : messages)
        EXPECT_EQ(message.message, HostMsgAddKernelObject);
}

namespace {

// The stored settings of a channel: INTLVL, PHYID, MII, CLKSRC, MCO1SRC, MCO1PRE, MCO2SRC, MCO2PRE, PHYMODE,
// FILTERMODE, CHECKSUM, TXBUFFER and RXBUFFER.
using EtherSettings = std::tuple<std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
    std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t>;

EtherSettings Settings(const CEthernet& e)
{
    return { e.intlvl, e.phyid, e.mii, e.clksrc, e.mco1src, e.mco1pre, e.mco2src, e.mco2pre, e.phymode, e.filtermode,
        e.checksum, e.txbuffer, e.rxbuffer };
}

void SetSettings(CEthernet& e, const EtherSettings& settings)
{
    std::tie(e.intlvl, e.phyid, e.mii, e.clksrc, e.mco1src, e.mco1pre, e.mco2src, e.mco2pre, e.phymode, e.filtermode,
        e.checksum, e.txbuffer, e.rxbuffer)
        = settings;
}

} // namespace

using EtherViewOfABundledChipTest = PageFixture;

// Two channels, so that any two settings that share a value in one differ in the other: the load
// shows each in its own control of the bundled page, which describes them all, and the store takes
// it from there.
TEST_F(EtherViewOfABundledChipTest, EachSettingGoesThroughItsOwnControl)
{
    Load(BundledChip("STM32F746NG"), "STM32F746NG");
    const struct {
        const char* name;
        bool use;
        EtherSettings settings;
    } cases[] = {
        { "clocked by MCO1", true, { 176, 17, 0, 1, 2, 4, 3, 5, 0, 1, 2, 12, 24 } },
        { "clocked from outside", false, { 208, 9, 1, 0, 3, 1, 2, 2, 4, 3, 0, 16, 8 } },
    };
    CEthernet& channel = Configs().ethernets.at(0);
    auto* page = Create<CEtherView>(0);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& test = cases[i];
        SCOPED_TRACE(test.name);
        channel.use = test.use;
        SetSettings(channel, test.settings);
        Activate(0);
        EXPECT_EQ(Checked(Control(page, IDC_CHK_USE)), test.use);
        SetSettings(channel, cases[1 - i].settings); // what a store that leaves a setting out keeps
        page->SaveToConfig();
        EXPECT_EQ(Settings(channel), test.settings);
    }
}
