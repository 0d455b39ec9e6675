#include "script/BitLibrary.h"

#include "script/LuaChunk.h"

#include <gtest/gtest.h>

namespace {

struct BitChunk : LuaChunk {
    BitChunk()
    {
        lua_pushcfunction(State(), OpenBitLibrary);
        lua_call(State(), 0, 0);
    }
};

} // namespace

TEST(BitLibrary, ReducesOperandsAndShiftsByTheirRules)
{
    const struct {
        const char* expression;
        double expected;
    } cases[] = {
        { "bit.cast(4294967295)", -1 },
        { "bit.cast(2147483648)", -2147483648.0 },
        { "bit.cast(-(2^32 + 1))", -1 },
        { "bit.cast(1.9)", 1 },
        { "bit.cast(-1.9)", -1 },
        { "bit.cast(2147483647.5)", -2147483648.0 },
        { "bit.cast(-2147483648.5)", 2147483647 },
        { "bit.cast(2147483647 + 2^-22)", -2147483648.0 },
        { "bit.cast(-2147483648 - 2^-21)", 2147483647 },
        { "bit.cast(2^53 + 2)", 2 },
        { "bit.cast(-2^53)", 0 },
        { "bit.cast('0x10')", 16 },
        { "bit.cast(' 12 ')", 12 },
        { "bit.cast(0/0)", -2147483648.0 },
        { "bit.cast(math.huge)", -2147483648.0 },
        { "bit.cast(-math.huge)", -2147483648.0 },
        { "bit.cast(1e300)", 0 },
        { "bit.bnot(0)", -1 },
        { "bit.bnot(-1)", 0 },
        { "bit.bnot(0/0)", 2147483647 },
        { "bit.bnot(2147483647 + 2^-22)", 2147483647 },
        { "bit.band(240, 60, 255)", 48 },
        { "bit.band(-1, 4294967295)", -1 },
        { "bit.bor(1)", 1 },
        { "bit.bor(1, 2, 4, 2^31)", -2147483641.0 },
        { "bit.bxor(5, 3)", 6 },
        { "bit.bxor(1, 1, 1)", 1 },
        { "bit.lshift(1, 31)", -2147483648.0 },
        { "bit.lshift(1, 32)", 1 },
        { "bit.lshift(1, -1)", -2147483648.0 },
        { "bit.lshift(1, 2^32 + 3)", 8 },
        { "bit.lshift(1, 0/0)", 1 },
        { "bit.lshift(1, math.huge)", 1 },
        { "bit.lshift(3, 1.9)", 6 },
        { "bit.lshift(1, 2147483647 + 2^-22)", 1 },
        { "bit.rshift(-1, 0)", -1 },
        { "bit.rshift(-1, 1)", 2147483647 },
        { "bit.rshift(-1, 32)", 0 },
        { "bit.rshift(-1, 255)", 0 },
        { "bit.rshift(256, 256)", 256 },
        { "bit.rshift(-1, -1)", 0 },
        { "bit.rshift(-1, 0/0)", -1 },
        { "bit.rshift(-1, -math.huge)", -1 },
        { "bit.arshift(-8, 1)", -4 },
        { "bit.arshift(-8, 33)", -4 },
        { "bit.arshift(-1, 31)", -1 },
        { "bit.arshift(2^31, 31)", -1 },
        { "bit.arshift(8, 2)", 2 },
        { "bit.arshift(-8, math.huge)", -8 },
        { "bit.bits", 32 },
    };
    BitChunk chunk;
    for (const auto& test : cases) {
        SCOPED_TRACE(test.expression);
        EXPECT_EQ(chunk.Evaluate(test.expression), test.expected);
    }
}

TEST(BitLibrary, AnOperandThatIsNoNumberIsAnArgumentError)
{
    const struct {
        const char* code;
        const char* message;
    } cases[] = {
        { "bit.band()", "chunk:1: bad argument #1 to 'band' (number expected, got no value)" },
        { "bit.bor(1, 'x')", "chunk:1: bad argument #2 to 'bor' (number expected, got string)" },
        { "bit.cast({})", "chunk:1: bad argument #1 to 'cast' (number expected, got table)" },
        { "bit.lshift(1)", "chunk:1: bad argument #2 to 'lshift' (number expected, got no value)" },
        { "bit.rshift(nil, 1)", "chunk:1: bad argument #1 to 'rshift' (number expected, got nil)" },
    };
    BitChunk chunk;
    for (const auto& test : cases) {
        SCOPED_TRACE(test.code);
        EXPECT_EQ(chunk.Run(test.code), test.message);
    }
}

TEST(BitLibrary, IsAGlobalAndALoadedPackage)
{
    BitChunk chunk;
    EXPECT_EQ(chunk.Run("assert(require('bit') == bit and package.loaded.bit == bit)"), "");
}
