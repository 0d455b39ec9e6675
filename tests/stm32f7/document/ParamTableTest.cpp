// The lookup of a provider's table: an index that answers as a scan in table order does.
#include "stm32f7/document/ParamTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Source {
    int unused = 0;
};

template <int N> bool AnswerN(const Source&, const ParamAnswer& answer) { return answer.Integer(N); }
bool LeaveUnanswered(const Source&, const ParamAnswer&) { return false; }

// The number the table answers for the name, or -1 when it does not answer.
template <std::size_t Count> int Lookup(const ParamRow<Source> (&rows)[Count], const char* name)
{
    std::int32_t value = -1;
    const bool answered
        = AnswerFromTable(rows, name, Source {}, ParamAnswer(0, 0, reinterpret_cast<ParamWord>(&value)));
    return answered ? value : -1;
}

const ParamRow<Source> kRows[] = {
    { "CFG_FIRST", "CFG_SHARED", AnswerN<1> },
    { "CFG_SHARED", nullptr, AnswerN<2> }, // its name is an earlier row's alias
    { "CFG_FIRST", nullptr, AnswerN<3> }, // a second row of an earlier name
    { "CFG_QUIET", nullptr, LeaveUnanswered },
    { "CFG_QUIET", nullptr, AnswerN<5> },
    { "CFG_AAAA_MODER", nullptr, AnswerN<6> }, // the same length and last eight bytes as the next
    { "CFG_BBBB_MODER", "X", AnswerN<7> },
    { "", nullptr, AnswerN<8> },
};

// Another table of the same source and size.
const ParamRow<Source> kOtherRows[] = {
    { "CFG_OTHER", nullptr, AnswerN<11> },
    { "CFG_SHARED", nullptr, AnswerN<12> },
    { "CFG_FIRST", nullptr, AnswerN<13> },
    { "CFG_QUIET", nullptr, AnswerN<14> },
    { "CFG_AAAA_MODER", nullptr, AnswerN<15> },
    { "CFG_BBBB_MODER", nullptr, AnswerN<16> },
    { "Y", nullptr, AnswerN<17> },
    { "Z", nullptr, AnswerN<18> },
};

} // namespace

TEST(ParamTableTest, TheFirstRowOfTheNameOrAliasAnswers)
{
    struct Case {
        const char* name;
        int expected;
    } cases[] = {
        { "CFG_FIRST", 1 },
        { "CFG_SHARED", 1 },
        { "CFG_QUIET", -1 }, // the first row leaves it unanswered, and no later row is asked
        { "CFG_AAAA_MODER", 6 },
        { "CFG_BBBB_MODER", 7 },
        { "X", 7 },
        { "", 8 },
        { "CFG_first", -1 },
        { "CFG_FIRS", -1 },
        { "CFG_FIRST ", -1 },
        { "CFG_CCCC_MODER", -1 },
        { "CFG_OTHER", -1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Lookup(kRows, c.name), c.expected);
        EXPECT_EQ(Lookup(kRows, std::string(c.name).c_str()), c.expected); // by content, not by address
    }
    EXPECT_EQ(Lookup(kRows, nullptr), -1);
}

TEST(ParamTableTest, TablesOfTheSameSourceAndSizeAnswerEachFromItsOwnRows)
{
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(Lookup(kOtherRows, "CFG_FIRST"), 13);
        EXPECT_EQ(Lookup(kRows, "CFG_FIRST"), 1);
        EXPECT_EQ(Lookup(kOtherRows, "CFG_QUIET"), 14);
        EXPECT_EQ(Lookup(kOtherRows, "X"), -1);
        EXPECT_EQ(Lookup(kRows, "Y"), -1);
    }
}

TEST(ParamTableTest, EveryNameOfALargeTableIsFound)
{
    static std::vector<std::string> names;
    for (int i = 0; i < 64; ++i)
        names.push_back("CFG_STM32F_NAME_" + std::to_string(i * 7919));
    static ParamRow<Source> table[64]; // filled before its first lookup builds the index
    for (std::size_t i = 0; i < 64; ++i)
        table[i] = { names[i].c_str(), nullptr, i % 2 ? AnswerN<1> : AnswerN<0> };
    for (std::size_t i = 0; i < 64; ++i)
        EXPECT_EQ(Lookup(table, names[i].c_str()), static_cast<int>(i % 2)) << names[i];
    EXPECT_EQ(Lookup(table, "CFG_STM32F_NAME_1"), -1);
}
