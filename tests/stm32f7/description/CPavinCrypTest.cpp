#include "stm32f7/description/CPavinCryp.h"

#include "description/XmlText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace PAVIN;

namespace {

const char* const kCryp = R"(<Category name="CRYP">
    <Isr name="CRYP"><CFG_ISRINTNO>95</CFG_ISRINTNO><CFG_ISR>_cryp_isr</CFG_ISR></Isr>
    <Isr name="SECOND"><CFG_ISR>_second_isr</CFG_ISR></Isr>
    <DataQueue name="CRYP" CFG_DTQID="ID_CRYP_DTQ"><CFG_DTQCNT>4</CFG_DTQCNT></DataQueue>
    <EventFlag name="CRYP" CFG_FLGID="ID_CRYP_FLG"/>
    <FixedMemPool name="CRYP" CFG_MPFID="ID_CRYP_MPF"><CFG_BLKSZ>128</CFG_BLKSZ></FixedMemPool>
    <Driver><init>_first_init</init><ScriptFiles><file>first.lua</file></ScriptFiles></Driver>
    <Driver><init>_cryp_init</init></Driver>
    <isr name="LOWER"/>
    <Parameter symbol="CFG_VALUE">1</Parameter>
</Category>)";

} // namespace

TEST(CPavinCryp, ReadsRecordsAndTheLastDriver)
{
    CPavinCryp cryp;
    cryp.Parse(ParseXml(kCryp), nullptr);
    EXPECT_EQ(cryp.GetKey(), "CRYP");
    EXPECT_EQ(cryp.AsCategory(), &cryp);
    ASSERT_EQ(cryp.Isrs().size(), 2u); // the lower-case tag is no record
    EXPECT_EQ(cryp.Isrs()[0].id, "_cryp_isr");
    EXPECT_EQ(cryp.Isrs()[0].interruptNumber, 95);
    EXPECT_EQ(cryp.Isrs()[1].id, "_second_isr");
    ASSERT_EQ(cryp.DataQueues().size(), 1u);
    EXPECT_EQ(cryp.DataQueues()[0].id, "ID_CRYP_DTQ");
    ASSERT_EQ(cryp.EventFlags().size(), 1u);
    EXPECT_EQ(cryp.EventFlags()[0].id, "ID_CRYP_FLG");
    ASSERT_EQ(cryp.FixedMemPools().size(), 1u);
    EXPECT_EQ(cryp.FixedMemPools()[0].id, "ID_CRYP_MPF");
    EXPECT_EQ(cryp.Driver().initFunction, "_cryp_init");
    EXPECT_TRUE(cryp.Driver().scriptFiles.empty()); // the second Driver replaced the first
    EXPECT_EQ(cryp.ChildCount(), 1u);
    EXPECT_NE(FindChild(&cryp, "CFG_VALUE"), nullptr);
}

TEST(CPavinCryp, ClearEmptiesListsAndDriverButKeepsTheName)
{
    CPavinCryp cryp;
    cryp.Parse(ParseXml(kCryp), nullptr);
    cryp.Clear();
    EXPECT_TRUE(cryp.Isrs().empty());
    EXPECT_TRUE(cryp.DataQueues().empty());
    EXPECT_TRUE(cryp.EventFlags().empty());
    EXPECT_TRUE(cryp.FixedMemPools().empty());
    EXPECT_EQ(cryp.Driver().initFunction, "");
    EXPECT_EQ(cryp.ChildCount(), 0u);
    EXPECT_EQ(cryp.GetKey(), "CRYP");

    cryp.Parse(ParseXml(kCryp), nullptr);
    EXPECT_EQ(cryp.Isrs().size(), 2u);
}
