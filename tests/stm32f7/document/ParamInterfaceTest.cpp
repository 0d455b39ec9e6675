// GetParam and PeriphRequest of the document: the self-request rule, the fall-back to the host, what
// a set and a mismatched value type may write, the peripheral switches and the host questions.
#include "DocumentFixture.h"

#include "util/GuardedBuffer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

using Lines = std::vector<std::string>;

namespace {

ParamWord Address(void* place) { return reinterpret_cast<ParamWord>(place); }

PeriphQuery Periph(
    const char* name, std::int32_t operation, ParamWord value, const void* subject, CKOVApApp* requester = nullptr)
{
    return PeriphQuery { name, 0, 0, operation, value, requester, subject };
}

NetStackSubject Subject(const char* name, std::int32_t factor)
{
    NetStackSubject subject {};
    std::strncpy(subject.name, name, sizeof subject.name);
    subject.factor = factor;
    return subject;
}

const Lines kEther0Added = {
    "add 14 _param_eth_isr ext=1 intno=77",
    "add 0 ID_PARAM_ETH_TSK ext=1",
    "add 2 ID_PARAM_ETH_FLG ext=1",
    "add 4 ID_PARAM_ETH_MBX ext=1",
};
const char* const kEther1Added = "add 14 _param_eth1_isr ext=1 intno=78";

} // namespace

TEST(ParamInterface, AQueryOfItsOwnIsNotAnswered)
{
    RecordingDocument fixture;
    std::int32_t value = -99;
    EXPECT_EQ(fixture.document.GetParam("CFG_CPUID", 0, 0, 0, Address(&value), SelfConnection()), 0);
    EXPECT_EQ(value, -99);
    EXPECT_TRUE(fixture.state.lines.empty()) << "not passed on to the host either";
    static char otherPlugin;
    EXPECT_EQ(
        fixture.document.GetParam("CFG_CPUID", 0, 0, 0, Address(&value), reinterpret_cast<CKOVApApp*>(&otherPlugin)),
        1);
    EXPECT_EQ(value, 746);
}

TEST(ParamInterface, AnUnknownNameIsAskedOfTheKernelThenOfTheNetworkStack)
{
    const struct {
        const char* name;
        WPARAM answeringTarget; // 0: the host answers nothing
        Lines lines;
        const char* answer;
    } cases[] = {
        { "only under 4", 4, { "ask 1 CFG_UNKNOWN", "ask 4 CFG_UNKNOWN" }, "42" },
        { "under 1", 1, { "ask 1 CFG_UNKNOWN" }, "42" },
        { "by nobody", 0, { "ask 1 CFG_UNKNOWN", "ask 4 CFG_UNKNOWN" }, "unanswered" },
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        RecordingDocument fixture;
        if (test.answeringTarget)
            fixture.state.answers[{ test.answeringTarget, "CFG_UNKNOWN" }] = "42";
        EXPECT_EQ(fixture.Integer("CFG_UNKNOWN"), test.answer);
        EXPECT_EQ(fixture.state.lines, test.lines);
        for (const ParamQuery& query : fixture.state.queries) {
            EXPECT_EQ(query.requester, SelfConnection()) << "the host can tell the query is this plug-in's";
            EXPECT_EQ(query.operation, 0);
        }
    }
}

TEST(ParamInterface, ATextAnswerOfTheHostReachesTheCaller)
{
    RecordingDocument fixture;
    fixture.state.answers[{ 4, "CFG_ZORB4_NAME" }] = "stack";
    EXPECT_EQ(fixture.Text("CFG_ZORB4_NAME"), "stack");
}

TEST(ParamInterface, ASetWritesNothingAndStaysASetForTheHost)
{
    RecordingDocument fixture;
    fixture.state.answers[{ 1, "CFG_CPUID" }] = "1";
    std::int32_t value = -99;
    EXPECT_EQ(fixture.document.GetParam("CFG_CPUID", 0, 0, 1, Address(&value), nullptr), 0);
    EXPECT_EQ(value, -99) << "a set's value word is a value, never written through";
    const Lines expected = { "ask 1 CFG_CPUID set " + std::to_string(static_cast<std::int32_t>(Address(&value))),
        "ask 4 CFG_CPUID set " + std::to_string(static_cast<std::int32_t>(Address(&value))) };
    EXPECT_EQ(fixture.state.lines, expected);
}

TEST(ParamInterface, AnIntegerQueryOfATextNameWritesNothing)
{
    RecordingDocument fixture;
    EXPECT_EQ(fixture.Integer("CFG_CPU_TARGET"), "unanswered");
    EXPECT_EQ(fixture.Integer("CFG_STM32F_UARTID"), "unanswered");
}

TEST(ParamInterface, ATextQueryOfAnIntegerNameGetsTheInteger)
{
    RecordingDocument fixture;
    char buffer[kParamTextLimit] = {};
    EXPECT_EQ(fixture.document.GetParam("CFG_CPUID", 1, 0, 0, Address(buffer), nullptr), 1);
    std::int32_t value = 0;
    std::memcpy(&value, buffer, sizeof value);
    EXPECT_EQ(value, 746);
}

TEST(ParamInterface, ALongTextIsCutToTheCallersBuffer)
{
    RecordingDocument fixture;
    fixture.document.Configs().uarts.at(0).deviceId = std::string(253, 'a') + "\x83\x52" + std::string(45, 'b');
    char buffer[kParamTextLimit + 1];
    std::memset(buffer, 'Z', sizeof buffer);
    EXPECT_EQ(fixture.document.GetParam("CFG_STM32F_UARTID", 1, 0, 0, Address(buffer), nullptr), 1);
    EXPECT_EQ(std::string(buffer), std::string(253, 'a')) << "the double-byte character is not split";
    EXPECT_EQ(buffer[kParamTextLimit], 'Z');
}

TEST(ParamInterface, TheEtherSwitchOnlyInASet)
{
    RecordingDocument fixture;
    auto& channels = fixture.document.Configs().ethernets;
    std::int32_t value = -99;
    EXPECT_EQ(fixture.document.GetParam("CFG_PERIPH_ETHER_SET_USE", 0, 0, 0, Address(&value), nullptr), 1);
    EXPECT_EQ(value, -99) << "a query is answered and writes nothing";
    EXPECT_TRUE(fixture.state.lines.empty());
    EXPECT_FALSE(channels[1].use);
    EXPECT_EQ(fixture.document.GetParam("CFG_PERIPH_ETHER_SET_USE", 0, 0, 2, 1, nullptr), 0)
        << "an unknown operation is neither a query nor a set";
    EXPECT_FALSE(channels[1].use);

    const struct {
        const char* name;
        const char* ipv6;
        std::int32_t filterMode;
    } cases[] = { { "IPv6 used", "1", 2 }, { "IPv6 not used", "0", 1 } };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        RecordingDocument set;
        set.document.Configs().ethernets.at(0).filtermode = 1;
        set.document.Configs().ethernets.at(1).filtermode = 1;
        set.state.answers[{ 4, "CFG_ZORB4_IPV6_USE" }] = test.ipv6;
        EXPECT_EQ(set.document.GetParam("CFG_PERIPH_ETHER_SET_USE", 0, 0, 1, 1, nullptr), 1);
        Lines expected = kEther0Added;
        expected.push_back("ask 4 CFG_ZORB4_IPV6_USE");
        expected.push_back(kEther1Added);
        expected.push_back("ask 4 CFG_ZORB4_IPV6_USE");
        EXPECT_EQ(set.state.lines, expected);
        for (const CEthernet& channel : set.document.Configs().ethernets) {
            EXPECT_TRUE(channel.use);
            EXPECT_EQ(channel.filtermode, test.filterMode);
        }
    }
}

TEST(ParamInterface, TheEtherSwitchWithoutChannelsIsAnswered)
{
    RecordingDocument fixture(DocumentData("hashonly/HASHCHIP.pavin"), "HASHCHIP");
    EXPECT_EQ(fixture.document.GetParam("CFG_PERIPH_ETHER_SET_USE", 0, 0, 1, 1, nullptr), 1);
    EXPECT_TRUE(fixture.state.lines.empty());
}

TEST(ParamInterface, PeripheralEtherOnAndOff)
{
    RecordingDocument fixture;
    auto& channels = fixture.document.Configs().ethernets;
    channels.at(1).filtermode = 1;
    const PeriphQuery on = Periph("CFG_PERIPH", 1, 1, "ETHER");
    EXPECT_EQ(fixture.document.PeriphRequest(const_cast<PeriphQuery*>(&on)), 1);
    Lines expected = kEther0Added;
    expected.push_back(kEther1Added);
    EXPECT_EQ(fixture.state.lines, expected);
    for (const CEthernet& channel : channels) {
        EXPECT_TRUE(channel.use);
        EXPECT_EQ(channel.filtermode, 2);
    }

    fixture.state.lines.clear();
    channels[0].filtermode = 3;
    const PeriphQuery off = Periph("CFG_PERIPH", 1, 0, "ether");
    EXPECT_EQ(fixture.document.PeriphRequest(const_cast<PeriphQuery*>(&off)), 1);
    EXPECT_EQ(fixture.state.lines.size(), expected.size());
    EXPECT_EQ(fixture.state.lines.front(), "remove 14 _param_eth_isr ext=1 intno=77");
    EXPECT_FALSE(channels[0].use);
    EXPECT_EQ(channels[0].filtermode, 3) << "switching off keeps the filter mode";
}

TEST(ParamInterface, PeripheralCryp)
{
    RecordingDocument fixture;
    PeriphQuery on = Periph("CFG_PERIPH", 1, 1, "Cryp");
    EXPECT_EQ(fixture.document.PeriphRequest(&on), 1);
    EXPECT_TRUE(fixture.document.Configs().cryp.crypUse);
    EXPECT_TRUE(fixture.document.Configs().cryp.hashUse);
    EXPECT_EQ(fixture.state.lines.size(), 6u);
    PeriphQuery off = Periph("CFG_PERIPH", 1, 0, "cryp");
    EXPECT_EQ(fixture.document.PeriphRequest(&off), 1);
    EXPECT_FALSE(fixture.document.Configs().cryp.hashUse);
    EXPECT_EQ(fixture.state.lines.back(), "remove 8 ID_PARAM_HASH_MPF2 ext=1 blocks=1");
}

TEST(ParamInterface, PeripheralCountsAndUnansweredForms)
{
    const struct {
        const char* name;
        const char* key;
        std::int32_t operation;
        int result;
        std::int32_t value;
    } cases[] = {
        { "a count", "usart", 0, 1, 2 },
        { "a second group's count", "adc", 0, 1, 3 },
        { "an absent key", "uart9", 0, 1, 0 },
        { "a count's key is exact", "USART", 0, 1, 0 },
        { "a set of another key", "usart", 1, 0, -99 },
        { "an unknown operation", "ether", 2, 0, -99 },
        { "no subject", nullptr, 0, 0, -99 },
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        RecordingDocument fixture;
        GuardedBuffer value = GuardedBuffer::For<std::int32_t>(-99);
        PeriphQuery query = Periph(
            "CFG_PERIPH", test.operation, test.operation == 0 ? Address(value.Data()) : ParamWord { 1 }, test.key);
        EXPECT_EQ(fixture.document.PeriphRequest(&query), test.result);
        EXPECT_EQ(*value.As<std::int32_t>(), test.value);
        EXPECT_TRUE(value.Intact()) << "nothing past the integer";
        EXPECT_TRUE(fixture.state.lines.empty());
    }
}

TEST(ParamInterface, NetStackPoolRequest)
{
    const NetStackSubject lower = Subject("hash_mpf", 4);
    const NetStackSubject other = Subject("HASH_BUF", 4);
    NetStackSubject unterminated {};
    std::memset(unterminated.name, 'H', sizeof unterminated.name);
    unterminated.factor = 4;
    const Lines resized = { "remove 8 ID_PARAM_HASH_MPF ext=1 blocks=8", "add 8 ID_PARAM_HASH_MPF ext=1 blocks=8" };
    const struct {
        const char* name;
        const NetStackSubject* subject;
        std::int32_t operation;
        int result;
        Lines lines;
    } cases[] = {
        { "a set resizes", &lower, 1, 1, resized },
        { "a query is answered", &lower, 0, 1, {} },
        { "another subject", &other, 1, 0, {} },
        { "a name without its end", &unterminated, 1, 0, {} },
        { "no subject", nullptr, 1, 0, {} },
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        RecordingDocument fixture;
        std::int32_t value = 0;
        PeriphQuery query = Periph("CFG_CPU_ZORB4", test.operation, Address(&value), test.subject);
        EXPECT_EQ(fixture.document.PeriphRequest(&query), test.result);
        EXPECT_EQ(fixture.state.lines, test.lines);
    }
}

TEST(ParamInterface, OtherPeripheralRequestsGoToTheHost)
{
    RecordingDocument fixture;
    fixture.state.periphResult = 7;
    std::int32_t value = 0;
    static char otherPlugin;
    PeriphQuery query
        = Periph("CFG_PERIPH_CAN", 0, Address(&value), "can1", reinterpret_cast<CKOVApApp*>(&otherPlugin));
    query.index = 3;
    EXPECT_EQ(fixture.document.PeriphRequest(&query), 7);
    ASSERT_EQ(fixture.state.periphQueries.size(), 1u);
    const PeriphQuery& forwarded = fixture.state.periphQueries[0];
    EXPECT_EQ(forwarded.requester, SelfConnection());
    EXPECT_EQ(forwarded.index, 3);
    EXPECT_EQ(forwarded.value, Address(&value));
    EXPECT_EQ(forwarded.subject, query.subject);
    EXPECT_EQ(query.requester, reinterpret_cast<CKOVApApp*>(&otherPlugin)) << "the caller's record stays";

    PeriphQuery own = Periph("CFG_PERIPH", 1, 1, "ether", SelfConnection());
    EXPECT_EQ(fixture.document.PeriphRequest(&own), 0);
    EXPECT_FALSE(fixture.document.Configs().ethernets[0].use);
    EXPECT_EQ(fixture.document.PeriphRequest(nullptr), 0);
}

TEST(ParamInterface, TheHostQuestions)
{
    RecordingDocument fixture;
    EXPECT_FALSE(fixture.document.IsNetStackAvailable());
    EXPECT_EQ(fixture.document.KernelMaskLevel(), 0);
    fixture.state.answers[{ 4, "CFG_ZORB4_AVAILABLE" }] = "1";
    fixture.state.answers[{ 4, "CFG_ZORB4_SNMP_USE" }] = "2"; // only 1 counts
    fixture.state.answers[{ 1, "CFG_KNLMSKLVL" }] = "5";
    fixture.state.lines.clear();
    EXPECT_TRUE(fixture.document.IsNetStackAvailable());
    EXPECT_FALSE(fixture.document.IsNetStackSnmpUsed());
    EXPECT_FALSE(fixture.document.IsNetStackIpv6Used());
    EXPECT_EQ(fixture.document.KernelMaskLevel(), 5);
    const Lines expected = { "ask 4 CFG_ZORB4_AVAILABLE", "ask 4 CFG_ZORB4_SNMP_USE", "ask 4 CFG_ZORB4_IPV6_USE",
        "ask 1 CFG_KNLMSKLVL" };
    EXPECT_EQ(fixture.state.lines, expected);
    for (const ParamQuery& query : fixture.state.queries)
        EXPECT_EQ(query.requester, nullptr);
}
