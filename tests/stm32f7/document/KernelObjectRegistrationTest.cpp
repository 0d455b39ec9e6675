// The kernel objects the document announces to the host, read by the recording host in place
// during each message.
#include "DocumentFixture.h"

#include "stm32f7/description/CPavinCryp.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

using Lines = std::vector<std::string>;

TEST(KernelObjectRegistration, UartChannelOnAndOff)
{
    RecordingDocument fixture;
    fixture.document.RegisterUartObjects(1, true);
    const Lines on = {
        "add 1 ID_PARAM_USART2_RXSEM ext=1",
        "add 1 ID_PARAM_USART2_TXSEM ext=1",
        "add 1 ID_PARAM_USART2_RXSEM_SECOND ext=1",
        "add 14 _param_usart2_isr ext=1 intno=54",
        "add 14 _param_usart2_dma_isr ext=1 intno=32",
    };
    EXPECT_EQ(fixture.state.lines, on);
    fixture.state.lines.clear();
    fixture.document.RegisterUartObjects(1, false);
    Lines off;
    for (const std::string& line : on)
        off.push_back("remove" + line.substr(3));
    EXPECT_EQ(fixture.state.lines, off);
}

TEST(KernelObjectRegistration, AChannelWithoutElementSendsNothing)
{
    RecordingDocument fixture;
    fixture.document.RegisterUartObjects(2, true);
    fixture.document.RegisterUartObjects(-1, true);
    fixture.document.RegisterEtherObjects(2, true);
    EXPECT_TRUE(fixture.state.lines.empty());
}

TEST(KernelObjectRegistration, EtherChannelWithoutItsSemaphore)
{
    RecordingDocument fixture;
    fixture.document.RegisterEtherObjects(0, true);
    const Lines expected = {
        "add 14 _param_eth_isr ext=1 intno=77",
        "add 0 ID_PARAM_ETH_TSK ext=1",
        "add 2 ID_PARAM_ETH_FLG ext=1",
        "add 4 ID_PARAM_ETH_MBX ext=1",
    };
    EXPECT_EQ(fixture.state.lines, expected);
}

TEST(KernelObjectRegistration, OneTraceTimerAtATime)
{
    const Lines removes = {
        "remove 15 _param_tim2_isr ext=0 intno=44", "remove 15 _param_tim3_isr ext=0 intno=45",
        "remove 15 _param_tim4_isr ext=1 intno=46", // as the description has it
    };
    const struct {
        std::int32_t timer;
        bool use;
        const char* added;
    } cases[] = {
        { 3, true, "add 15 _param_tim3_isr ext=1 intno=45" },
        { 3, false, nullptr },
        { 9, true, nullptr },
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(std::to_string(test.timer) + (test.use ? " on" : " off"));
        RecordingDocument fixture;
        fixture.document.RegisterDspLogTimer(test.timer, test.use);
        Lines expected = removes;
        if (test.added)
            expected.push_back(test.added);
        EXPECT_EQ(fixture.state.lines, expected);
    }
}

TEST(KernelObjectRegistration, CryptoUnitsSendTheDescriptionsOwnRecords)
{
    RecordingDocument fixture;
    fixture.document.RegisterCrypObjects(true);
    const Lines expected = {
        "add 14 _param_cryp_isr ext=1 intno=95",
        "add 3 ID_PARAM_CRYP_DTQ ext=1",
        "add 14 _param_hash_isr ext=1 intno=96",
        "add 2 ID_PARAM_HASH_FLG ext=1",
        "add 8 ID_PARAM_HASH_MPF ext=1 blocks=2",
        "add 8 ID_PARAM_HASH_MPF2 ext=1 blocks=1",
    };
    EXPECT_EQ(fixture.state.lines, expected);
    EXPECT_TRUE(fixture.document.Settings().CrypSettings().GetHash()->FixedMemPools().front().externalUse)
        << "the mark stays on the description's record";
    fixture.state.lines.clear();
    fixture.document.RegisterCrypObjects(false);
    EXPECT_EQ(fixture.state.lines.front(), "remove 14 _param_cryp_isr ext=1 intno=95");
    EXPECT_EQ(fixture.state.lines.size(), expected.size());
}

TEST(KernelObjectRegistration, HashWithoutCryp)
{
    RecordingDocument fixture(DocumentData("hashonly/HASHCHIP.pavin"), "HASHCHIP");
    fixture.document.RegisterCrypObjects(true);
    const Lines expected = { "add 14 _hashonly_isr ext=1 intno=96", "add 2 ID_HASHONLY_FLG ext=1" };
    EXPECT_EQ(fixture.state.lines, expected);
}

TEST(KernelObjectRegistration, NothingWithoutACryptoDescription)
{
    RecordingDocument fixture(BundledChip("STM32F746NG"), "STM32F746NG");
    fixture.document.RegisterCrypObjects(true);
    fixture.document.ResizeHashMemPool(4);
    EXPECT_TRUE(fixture.state.lines.empty());
}

TEST(KernelObjectRegistration, PoolResize)
{
    const struct {
        std::int32_t factor;
        Lines lines;
    } cases[] = {
        { 4, { "remove 8 ID_PARAM_HASH_MPF ext=1 blocks=8", "add 8 ID_PARAM_HASH_MPF ext=1 blocks=8" } },
        { 1, { "remove 8 ID_PARAM_HASH_MPF ext=1 blocks=2", "add 8 ID_PARAM_HASH_MPF ext=1 blocks=2" } },
        { 0, {} },
        { -2, {} },
        { INT_MAX, {} }, // twice that does not fit the block count
        { INT_MAX / 2,
            { "remove 8 ID_PARAM_HASH_MPF ext=1 blocks=2147483646",
                "add 8 ID_PARAM_HASH_MPF ext=1 blocks=2147483646" } },
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.factor);
        RecordingDocument fixture;
        fixture.document.ResizeHashMemPool(test.factor);
        EXPECT_EQ(fixture.state.lines, test.lines);
        EXPECT_EQ(fixture.document.Settings().CrypSettings().GetHash()->FixedMemPools().front().blockCount, 2)
            << "the description keeps its pool";
    }
    RecordingDocument hashOnly(DocumentData("hashonly/HASHCHIP.pavin"), "HASHCHIP");
    hashOnly.document.ResizeHashMemPool(4);
    EXPECT_TRUE(hashOnly.state.lines.empty()) << "no pool to resize";
}

TEST(KernelObjectRegistration, NetworkBufferSumOfTheUsedChannels)
{
    RecordingDocument fixture;
    auto& channels = fixture.document.Configs().ethernets;
    const struct {
        bool firstUsed;
        bool secondUsed;
        const char* line;
    } cases[] = {
        { true, true, "ask 4 CFG_ZORB4_NETBUF_CNT_ADD set 9" },
        { false, true, "ask 4 CFG_ZORB4_NETBUF_CNT_ADD set 3" },
        { false, false, "ask 4 CFG_ZORB4_NETBUF_CNT_ADD set 0" },
    };
    channels.at(0).rxbuffer = 6;
    channels.at(1).rxbuffer = 3;
    for (const auto& test : cases) {
        SCOPED_TRACE(test.line);
        fixture.state.lines.clear();
        channels[0].use = test.firstUsed;
        channels[1].use = test.secondUsed;
        fixture.document.SendNetBufCount();
        EXPECT_EQ(fixture.state.lines, Lines { test.line });
        EXPECT_EQ(fixture.state.queries.back().requester, nullptr);
    }
}
