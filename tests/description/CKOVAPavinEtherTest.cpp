#include "description/CKOVAPavinEther.h"

#include "description/DeviceFixture.h"

#include <gtest/gtest.h>

using namespace PAVIN;

namespace {

void ExpectEthernet0(const CKOVAPavinEther& ether)
{
    EXPECT_EQ(ether.GetKey(), "Ethernet0");
    ASSERT_EQ(ether.Isrs().size(), 1u);
    EXPECT_EQ(ether.Isrs()[0].id, "eth_isr");
    EXPECT_EQ(ether.Isrs()[0].interruptNumber, 77);
    ASSERT_EQ(ether.Tasks().size(), 3u); // the lower-case task is no record
    EXPECT_EQ(ether.Tasks()[0].id, "ID_ETH_RX");
    EXPECT_EQ(ether.Tasks()[1].function, "eth_tx");
    EXPECT_EQ(ether.Tasks()[2].id, "ID_ETH_PHY");
    ASSERT_EQ(ether.EventFlags().size(), 1u);
    EXPECT_EQ(ether.EventFlags()[0].initialPattern, 3u);
    ASSERT_EQ(ether.Mailboxes().size(), 1u);
    EXPECT_EQ(ether.Mailboxes()[0].id, "ID_ETH_MBX");
    ASSERT_EQ(ether.Semaphores().size(), 1u);
    EXPECT_EQ(ether.Semaphores()[0].id, "ID_ETH_SEM");
    EXPECT_EQ(ether.Driver().initFunction, "_ddr_eth_init");
    EXPECT_EQ(ether.Driver().scriptFiles, (std::vector<std::string> { "eth.c.lua", "eth.h.lua" }));
    EXPECT_EQ(ether.ChildCount(), 1u);
    EXPECT_NE(FindNestedChild(&ether, "CFG_ETHER_USE", "IDC_CHK_USE"), nullptr);
}

} // namespace

TEST(CKOVAPavinEther, ReadsRecordsInDocumentOrder)
{
    CKOVAPavinEther ether;
    ether.Parse(DeviceCategoryNode("Ethernet0"), nullptr);
    EXPECT_EQ(ether.AsCategory(), &ether);
    ExpectEthernet0(ether);
}

TEST(CKOVAPavinEther, ClearAndParseAgainDoesNotDuplicate)
{
    CKOVAPavinEther ether;
    ether.Parse(DeviceCategoryNode("Ethernet0"), nullptr);
    ether.Clear();
    EXPECT_TRUE(ether.Isrs().empty());
    EXPECT_TRUE(ether.Tasks().empty());
    EXPECT_TRUE(ether.EventFlags().empty());
    EXPECT_TRUE(ether.Mailboxes().empty());
    EXPECT_TRUE(ether.Semaphores().empty());
    EXPECT_TRUE(ether.Driver().scriptFiles.empty());
    EXPECT_EQ(ether.ChildCount(), 0u);
    EXPECT_EQ(ether.GetKey(), "Ethernet0");

    ether.Parse(DeviceCategoryNode("Ethernet0"), nullptr);
    ExpectEthernet0(ether);
}
