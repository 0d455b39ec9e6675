#include "host/CommandArguments.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

struct Case {
    const char* name;
    const char* syntax;
    const char* line;
    bool fits;
    std::vector<std::pair<std::string, std::string>> texts; // given, as given
    std::vector<std::pair<std::string, int>> numbers;
    std::vector<std::string> absent;
};

TEST(CommandArguments, ReadsTheLineAsTheSpecSays)
{
    const Case cases[] = {
        { "no arguments", "", "info", true, {}, {}, {} },
        { "a word too many", "", "info now", false, {}, {}, {} },
        { "a number and a text", "ID TEXT", "set 1001 a b", true, { { "ID", "1001" }, { "TEXT", "a b" } },
            { { "ID", 1001 } }, {} },
        { "the text after the one blank that ends the id", "ID TEXT", "set 1001   x ", true, { { "TEXT", "  x " } }, {},
            {} },
        { "an empty text", "ID TEXT", "set 1001", true, { { "TEXT", "" } }, {}, {} },
        { "tabs separate", "ID TEXT", "set\t0x3E9\tab", true, { { "ID", "0x3E9" }, { "TEXT", "ab" } },
            { { "ID", 1001 } }, {} },
        { "an id that is not a number", "ID TEXT", "set x y", false, {}, {}, {} },
        { "a path with blanks", "FILE", "save /tmp/a b/c d.qpx", true, { { "FILE", "/tmp/a b/c d.qpx" } }, {}, {} },
        { "no path", "FILE", "save", false, {}, {}, {} },
        { "an empty path", "FILE", "save ", false, {}, {}, {} },
        { "an optional path left out", "[FILE]", "open", true, {}, {}, { "FILE" } },
        { "an optional path given", "[FILE]", "open p q.qpx", true, { { "FILE", "p q.qpx" } }, {}, {} },
        { "a directory", "DIR", "generate out dir", true, { { "DIR", "out dir" } }, {}, {} },
        { "every optional argument left out", "NAME [INDEX] [int|text] [self]", "param X", true, { { "NAME", "X" } },
            { { "INDEX", 0 } }, { "INDEX", "int", "text", "self" } },
        { "an index of 0 is given", "NAME [INDEX] [int|text] [self]", "param X 0 text self", true,
            { { "INDEX", "0" }, { "text", "text" }, { "self", "self" } }, { { "INDEX", 0 } }, { "int" } },
        { "a later optional argument alone", "NAME [INDEX] [int|text] [self]", "param X self", true,
            { { "self", "self" } }, {}, { "INDEX", "text" } },
        { "optional arguments out of order", "NAME [INDEX] [int|text] [self]", "param X text 3", false, {}, {}, {} },
        { "a word no alternative names", "NAME [INDEX] [int|text] [self]", "param X float", false, {}, {}, {} },
        { "a leading zero is decimal", "NAME [INDEX] [int|text] [self]", "param X 010", true, {}, { { "INDEX", 10 } },
            {} },
        { "hexadecimal after 0x", "NAME [INDEX] [int|text] [self]", "param X 0x10", true, {}, { { "INDEX", 16 } }, {} },
        { "a negative number", "N", "activate -1", true, {}, { { "N", -1 } }, {} },
        { "no sign after 0x", "N", "activate 0x-1", false, {}, {}, {} },
        { "a number past 32 bits", "N", "activate 4294967296", false, {}, {}, {} },
        { "a missing number", "NAME KEY OPERATION VALUE", "periph A b 0", false, {}, {}, {} },
        { "four words", "NAME KEY OPERATION VALUE", "periph A b 1 -5", true, { { "NAME", "A" }, { "KEY", "b" } },
            { { "OPERATION", 1 }, { "VALUE", -5 } }, {} },
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const std::optional<CommandArguments> arguments = CommandArguments::Read(test.syntax, test.line);
        ASSERT_EQ(arguments.has_value(), test.fits);
        if (!arguments)
            continue;
        for (const auto& [name, text] : test.texts) {
            EXPECT_TRUE(arguments->Has(name)) << name;
            EXPECT_EQ(arguments->Text(name), text) << name;
        }
        for (const auto& [name, number] : test.numbers)
            EXPECT_EQ(arguments->Number(name), number) << name;
        for (const std::string& name : test.absent)
            EXPECT_FALSE(arguments->Has(name)) << name;
    }
}

TEST(CommandArguments, KeepsTheLineFromItsFirstWord)
{
    const std::optional<CommandArguments> arguments = CommandArguments::Read("ID", "  click 1004");
    ASSERT_TRUE(arguments);
    EXPECT_EQ(arguments->Line(), "click 1004");
}

} // namespace
