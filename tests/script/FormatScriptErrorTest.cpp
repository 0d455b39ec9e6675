#include "script/FormatScriptError.h"

#include "script/LuaChunk.h"

#include <gtest/gtest.h>

TEST(FormatScriptError, AddsABacktraceOfEveryLevel)
{
    LuaChunk chunk;
    EXPECT_EQ(chunk.Run("local function fail()\n"
                        "    error('boom')\n"
                        "end\n"
                        "fail()\n",
                  FormatScriptError),
        "ERROR: chunk:2: boom\n"
        "\n"
        "Backtrace:\n"
        "#1 <global> \"error\" (called in [C])\n"
        "#2 <local> \"fail\" (called at line 2 in function block between line 1..3 of chunk)\n"
        "#3 -- (called at line 4 in chunk)\n");
}

TEST(FormatScriptError, AnErrorValueThatIsNoTextGivesAnEmptyMessage)
{
    const struct {
        const char* code;
        const char* message;
    } cases[] = {
        { "error({}, 0)", "ERROR: \n" },
        { "error(42, 0)", "ERROR: 42\n" },
        { "error(nil)", "ERROR: \n" },
    };
    LuaChunk chunk;
    for (const auto& test : cases) {
        SCOPED_TRACE(test.code);
        const std::string text = chunk.Run(test.code, FormatScriptError);
        EXPECT_EQ(text.substr(0, text.find('\n') + 1), test.message);
    }
}
