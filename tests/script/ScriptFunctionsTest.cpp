#include "script/ScriptFunctions.h"

#include "script/FakeDocument.h"
#include "script/LuaChunk.h"

#include <gtest/gtest.h>

namespace {

struct FunctionChunk : LuaChunk {
    FunctionChunk() { RegisterScriptFunctions(State(), document); }

    FakeDocument document;
};

} // namespace

TEST(ScriptFunctions, AnswerFromTheDocument)
{
    FunctionChunk chunk;
    chunk.document.texts["CFG_NAME"] = "STM32F746NG";
    chunk.document.texts["CFG_DID#2"] = "DID_UART2";
    chunk.document.integers["CFG_HZ"] = 216000000;
    chunk.document.integers["CFG_NEGATIVE#1"] = -5;
    SetScriptOutputFile("/out/gen.c");
    EXPECT_EQ(chunk.Run("assert(KOVAGetParamString('CFG_NAME', 0) == 'STM32F746NG')\n"
                        "assert(KOVAGetParamString('CFG_DID', 2.7) == 'DID_UART2')\n"
                        "assert(KOVAGetParamString('CFG_UNKNOWN', 0) == nil)\n"
                        "assert(KOVAGetParamInteger('CFG_HZ', 0) == 216000000)\n"
                        "assert(KOVAGetParamInteger('CFG_NEGATIVE', 1) == -5)\n"
                        "assert(KOVAGetParamInteger('CFG_UNKNOWN', 0) == 0)\n"
                        "assert(KOVAGetOutputFile() == '/out/gen.c')\n"),
        "");
    ASSERT_EQ(chunk.document.queries.size(), 6u);
    const FakeDocument::Query& text = chunk.document.queries[1];
    EXPECT_EQ(text.name, "CFG_DID");
    EXPECT_EQ(text.valueType, 1);
    EXPECT_EQ(text.index, 2) << "truncated toward zero";
    EXPECT_EQ(text.operation, 0);
    EXPECT_EQ(text.requester, nullptr);
    EXPECT_EQ(chunk.document.queries[3].valueType, 0);
}

TEST(ScriptFunctions, AnAnswerWithoutTextGivesTheEmptyTextNotTheLastOne)
{
    FunctionChunk chunk;
    chunk.document.texts["CFG_LONG"] = "a long earlier answer";
    chunk.document.silentAnswers["CFG_SILENT"] = true;
    EXPECT_EQ(chunk.Run("assert(KOVAGetParamString('CFG_LONG', 0) == 'a long earlier answer')\n"
                        "local text = KOVAGetParamString('CFG_SILENT', 0)\n"
                        "assert(text == '', text)\n"),
        "");
}

TEST(ScriptFunctions, AnAnswerThatFillsTheWholeBufferIsReadNoFurther)
{
    FunctionChunk chunk;
    chunk.document.fillingAnswers["CFG_FULL"] = 'z';
    EXPECT_EQ(chunk.Run("local text = KOVAGetParamString('CFG_FULL', 0)\n"
                        "assert(text == string.rep('z', "
                  + std::to_string(kParamTextLimit) + "), #text)\n"),
        "");
}

TEST(ScriptFunctions, WrongArgumentsAreScriptErrors)
{
    const struct {
        const char* code;
        const char* message;
    } cases[] = {
        { "KOVAGetParamString()", "bad argument #1 to 'KOVAGetParamString' (string expected, got no value)" },
        { "KOVAGetParamString('CFG_X')", "bad argument #2 to 'KOVAGetParamString' (number expected, got no value)" },
        { "KOVAGetParamString(1, 0)", "bad argument #1 to 'KOVAGetParamString' (string expected, got number)" },
        { "KOVAGetParamString('CFG_X', '1')", "bad argument #2 to 'KOVAGetParamString' (number expected, got string)" },
        { "KOVAGetParamString('CFG_X', nil)", "bad argument #2 to 'KOVAGetParamString' (number expected, got nil)" },
        { "KOVAGetParamString('CFG_X', 0, 0)",
            "bad argument #3 to 'KOVAGetParamString' (2 arguments expected, got 3)" },
        { "KOVAGetParamInteger({}, 0)", "bad argument #1 to 'KOVAGetParamInteger' (string expected, got table)" },
        { "KOVAGetParamInteger('CFG_X', '0')",
            "bad argument #2 to 'KOVAGetParamInteger' (number expected, got string)" },
        { "KOVAGetParamInteger('CFG_X', true)",
            "bad argument #2 to 'KOVAGetParamInteger' (number expected, got boolean)" },
        { "KOVAGetParamInteger('CFG_X', 2^31)", "bad argument #2 to 'KOVAGetParamInteger' (index out of range)" },
        { "KOVAGetParamInteger('CFG_X', 0/0)", "bad argument #2 to 'KOVAGetParamInteger' (index out of range)" },
        { "KOVAGetParamInteger('CFG_X', -math.huge)", "bad argument #2 to 'KOVAGetParamInteger' (index out of range)" },
        { "KOVAGetOutputFile('x')", "bad argument #1 to 'KOVAGetOutputFile' (0 arguments expected, got 1)" },
        { "KOVAGetParamString('CFG_THROW', 0)", "KOVAGetParamString: provider failed" },
        { "KOVAGetParamInteger('CFG_THROW', 0)", "KOVAGetParamInteger: provider failed" },
    };
    FunctionChunk chunk;
    for (const auto& test : cases) {
        SCOPED_TRACE(test.code);
        EXPECT_EQ(chunk.Run(test.code), std::string("chunk:1: ") + test.message);
    }
    for (const FakeDocument::Query& query : chunk.document.queries)
        EXPECT_EQ(query.name, "CFG_THROW") << "a call with wrong arguments asks nothing";
}

TEST(ScriptFunctions, TheIndexLimitsAreAccepted)
{
    FunctionChunk chunk;
    EXPECT_EQ(chunk.Run("KOVAGetParamInteger('CFG_X', -2^31) KOVAGetParamInteger('CFG_X', 2^31 - 1)"), "");
    ASSERT_EQ(chunk.document.queries.size(), 2u);
    EXPECT_EQ(chunk.document.queries[0].index, INT32_MIN);
    EXPECT_EQ(chunk.document.queries[1].index, INT32_MAX);
}
