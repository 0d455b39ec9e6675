#include "stm32f7/description/CEtherSettings.h"

#include "description/CKOVAPavinEther.h"
#include "description/XmlText.h"
#include "stm32f7/description/DescriptionData.h"

#include <gtest/gtest.h>

using namespace PAVIN;

TEST(CEtherSettings, ChannelAccessorsCopyTheChannelElement)
{
    CEtherSettings ether;
    ASSERT_TRUE(ether.Load(DescriptionData("ethernet.pavin")));
    EXPECT_EQ(ether.ChildCount(), 4u);

    CPU::CKOVADeviceDriver driver = ether.GetDriver(0);
    EXPECT_EQ(driver.initFunction, "_eth_init");
    EXPECT_EQ(driver.operations, (std::vector<std::string> { "_eth_open", "_eth_close" }));
    ASSERT_EQ(ether.GetIsrList(0).size(), 1u);
    EXPECT_EQ(ether.GetIsrList(0)[0].interruptNumber, 77);
    ASSERT_EQ(ether.GetTaskList(0).size(), 1u);
    EXPECT_EQ(ether.GetTaskList(0)[0].id, "ID_ETH_TSK");
    ASSERT_EQ(ether.GetEventFlagList(0).size(), 1u);
    EXPECT_EQ(ether.GetEventFlagList(0)[0].id, "ID_ETH_FLG");
    ASSERT_EQ(ether.GetMailboxList(0).size(), 2u);
    EXPECT_EQ(ether.GetMailboxList(0)[1].id, "ID_ETH_MBX2");

    auto copy = ether.GetIsrList(0);
    copy[0].externalUse = true;
    EXPECT_FALSE(ether.GetIsrList(0)[0].externalUse);
}

TEST(CEtherSettings, PrefixedNamesParseButOnlyChannelNamesAreFound)
{
    CEtherSettings ether;
    ASSERT_TRUE(ether.Load(DescriptionData("ethernet.pavin")));
    // "Ethernet" alone is an Ethernet element that no channel finds.
    EXPECT_NE(dynamic_cast<const CKOVAPavinEther*>(FindChild(&ether, "Ethernet")), nullptr);
    // The lower-case tag made a plain category, which the accessors pass by.
    const CKOVAPavinElement* lower = FindChild(&ether, "Ethernet1");
    ASSERT_NE(lower, nullptr);
    EXPECT_EQ(dynamic_cast<const CKOVAPavinEther*>(lower), nullptr);
    for (int channel : { 1, -1, 2 }) {
        SCOPED_TRACE(channel);
        EXPECT_EQ(ether.GetDriver(channel).initFunction, "");
        EXPECT_TRUE(ether.GetIsrList(channel).empty());
        EXPECT_TRUE(ether.GetTaskList(channel).empty());
        EXPECT_TRUE(ether.GetEventFlagList(channel).empty());
        EXPECT_TRUE(ether.GetMailboxList(channel).empty());
    }
}

TEST(CEtherSettings, ChannelsNumberedFromOneMissTheFirstChannel)
{
    CEtherSettings ether;
    ASSERT_TRUE(ether.Load(DescriptionData("ethernet_from1.pavin")));
    EXPECT_EQ(ether.ChildCount(), 2u);
    EXPECT_EQ(ether.GetDriver(0).initFunction, "");
    EXPECT_EQ(ether.GetDriver(1).initFunction, "_eth1_init");
    EXPECT_EQ(ether.GetDriver(2).initFunction, "_eth2_init");
}
