// The directory of every provider's names: one probe finds each provider whose table has the name, in the
// providers' order, with the row that a scan of its table in row order finds first.
#include "stm32f7/document/ParamDirectory.h"
#include "stm32f7/document/ParamTable.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

struct Source {
    int unused = 0;
};

bool Answer(const Source&, const ParamAnswer&) { return true; }

const ParamRow<Source> kRows[] = {
    { "CFG_FIRST", "CFG_SHARED", Answer },
    { "CFG_SHARED", nullptr, Answer }, // its name is an earlier row's alias
    { "CFG_FIRST", nullptr, Answer }, // a second row of an earlier name
    { "CFG_QUIET", nullptr, Answer },
    { "CFG_QUIET", nullptr, Answer },
    { "CFG_AAAA_MODER", nullptr, Answer }, // the same length and last eight bytes as the next
    { "CFG_BBBB_MODER", "X", Answer },
    { "", nullptr, Answer },
};

// A second provider that knows some of the first one's names, at other rows.
const ParamRow<Source> kOtherRows[] = {
    { "CFG_OTHER", nullptr, Answer }, { "CFG_SHARED", nullptr, Answer }, { "CFG_FIRST", nullptr, Answer },
    { "CFG_QUIET", "CFG_OTHER", Answer }, // its alias is its own table's earlier name
    { "CFG_AAAA_MODER", nullptr, Answer }, { "CFG_CCCC_MODER", nullptr, Answer }, { "Y", nullptr, Answer },
    { "Z", "CFG_FIRST", Answer }, // an alias of its own table's earlier name
};

using Hits = std::vector<std::pair<std::uint32_t, std::uint32_t>>; // provider, row

Hits Find(const ParamDirectory& directory, const char* name)
{
    Hits hits;
    for (const ParamDirectory::Hit& hit : directory.Find(name))
        hits.emplace_back(hit.provider, hit.row);
    return hits;
}

struct Case {
    const char* name;
    Hits expected;
};

void ExpectHits(const ParamDirectory& directory, const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Find(directory, c.name), c.expected);
        EXPECT_EQ(Find(directory, std::string(c.name).c_str()), c.expected); // by content, not by address
    }
    EXPECT_TRUE(directory.Find(nullptr).empty());
}

} // namespace

TEST(ParamDirectoryTest, AProvidersFirstRowOfTheNameOrAliasIsItsHit)
{
    const ParamDirectory directory({ ParamRowNamesOf<kRows>() });
    ExpectHits(directory,
        {
            { "CFG_FIRST", { { 0, 0 } } },
            { "CFG_SHARED", { { 0, 0 } } },
            { "CFG_QUIET", { { 0, 3 } } }, // a later row of the name is never asked
            { "CFG_AAAA_MODER", { { 0, 5 } } },
            { "CFG_BBBB_MODER", { { 0, 6 } } },
            { "X", { { 0, 6 } } },
            { "", { { 0, 7 } } },
            { "CFG_first", {} },
            { "CFG_FIRS", {} },
            { "CFG_FIRST ", {} },
            { "CFG_CCCC_MODER", {} },
            { "CFG_OTHER", {} },
        });
}

TEST(ParamDirectoryTest, ANameThatTwoProvidersKnowHitsBothInTheProvidersOrder)
{
    const ParamDirectory directory({ ParamRowNamesOf<kRows>(), ParamRowNamesOf<kOtherRows>() });
    ExpectHits(directory,
        {
            { "CFG_FIRST", { { 0, 0 }, { 1, 2 } } },
            { "CFG_SHARED", { { 0, 0 }, { 1, 1 } } },
            { "CFG_QUIET", { { 0, 3 }, { 1, 3 } } },
            { "CFG_AAAA_MODER", { { 0, 5 }, { 1, 4 } } },
            { "CFG_BBBB_MODER", { { 0, 6 } } },
            { "CFG_CCCC_MODER", { { 1, 5 } } },
            { "CFG_OTHER", { { 1, 0 } } },
            { "X", { { 0, 6 } } },
            { "Y", { { 1, 6 } } },
            { "Z", { { 1, 7 } } },
            { "CFG_DDDD_MODER", {} },
        });
    const ParamDirectory reversed({ ParamRowNamesOf<kOtherRows>(), ParamRowNamesOf<kRows>() });
    ExpectHits(reversed,
        {
            { "CFG_FIRST", { { 0, 2 }, { 1, 0 } } },
            { "CFG_QUIET", { { 0, 3 }, { 1, 3 } } },
            { "CFG_OTHER", { { 0, 0 } } },
            { "X", { { 1, 6 } } },
        });
}

TEST(ParamDirectoryTest, EveryNameOfLargeTablesIsFound)
{
    // Names that differ only before their last eight bytes share one hash, and so one chain of slots.
    std::vector<std::string> names;
    for (int i = 0; i < 64; ++i)
        names.push_back("CFG_STM32F_NAME_" + std::to_string(i * 7919));
    for (int i = 0; i < 16; ++i)
        names.push_back("CFG_" + std::string(1, static_cast<char>('A' + i)) + "_SAME_TAIL");
    std::vector<ParamRowNames> first;
    std::vector<ParamRowNames> second;
    for (const std::string& name : names)
        first.push_back({ name.c_str(), nullptr });
    for (std::size_t i = 0; i < names.size(); i += 2)
        second.push_back({ names[i].c_str(), nullptr });
    const ParamDirectory directory({ first, second });
    for (std::size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        Hits expected { { 0, static_cast<std::uint32_t>(i) } };
        if (i % 2 == 0)
            expected.emplace_back(1, static_cast<std::uint32_t>(i / 2));
        EXPECT_EQ(Find(directory, names[i].c_str()), expected);
    }
    EXPECT_EQ(Find(directory, "CFG_STM32F_NAME_1"), Hits {});
    EXPECT_EQ(Find(directory, "CFG_Z_SAME_TAIL"), Hits {});
}
