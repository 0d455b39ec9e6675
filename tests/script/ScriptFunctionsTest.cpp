#include "script/ScriptFunctions.h"

#include "script/FakeDocument.h"
#include "script/LuaChunk.h"
#include "support/TemporaryDirectory.h"
#include "util/InjectedFault.h"

#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {

struct FunctionChunk : LuaChunk {
    FunctionChunk() { RegisterScriptFunctions(State(), document); }

    FakeDocument document;
};

// A chunk that writes the text to the path, both as Lua string literals.
std::string WriteChunk(const std::string& path, const std::string& text)
{
    return "KOVAWriteFile('" + path + "', '" + text + "')";
}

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
        { "KOVAWriteFile()", "bad argument #1 to 'KOVAWriteFile' (string expected, got no value)" },
        { "KOVAWriteFile('x')", "bad argument #2 to 'KOVAWriteFile' (string expected, got no value)" },
        { "KOVAWriteFile('x', 1)", "bad argument #2 to 'KOVAWriteFile' (string expected, got number)" },
        { "KOVAWriteFile(1, 'x')", "bad argument #1 to 'KOVAWriteFile' (string expected, got number)" },
        { "KOVAWriteFile('x', 'y', 'z')", "bad argument #3 to 'KOVAWriteFile' (2 arguments expected, got 3)" },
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

TEST(ScriptFunctions, WriteFileMakesTheTextTheWholeFile)
{
    TemporaryDirectory directory;
    const std::string path = directory.File("gen.c");
    std::ofstream(path, std::ios::binary) << "an older and longer text\n";
    FunctionChunk chunk;
    EXPECT_EQ(chunk.Run(WriteChunk(path, "new\\0text\\n")), "");
    EXPECT_EQ(ReadWholeFile(path), std::string("new\0text\n", 9)) << "every byte, a zero too, and nothing of the old";
    EXPECT_EQ(chunk.Run(WriteChunk(directory.File("fresh.c"), "made")), "");
    EXPECT_EQ(ReadWholeFile(directory.File("fresh.c")), "made");
}

// A failed write raises the replacement's reason, without a position, and the older file stays byte for byte.
TEST(ScriptFunctions, AFailedWriteKeepsTheOlderFile)
{
    const struct {
        const char* name;
        FileStep step;
        const char* action;
    } cases[] = {
        { "full file system", FileStep::Write, "write" },
        { "flush", FileStep::Flush, "flush" },
        { "close", FileStep::Close, "close" },
        { "rename", FileStep::Rename, "replace" },
    };
    constexpr const char* kOld = "/* the older output */\n";
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        TemporaryDirectory directory;
        const std::string path = directory.File("tq6_vector.c");
        std::ofstream(path, std::ios::binary) << kOld;
        FunctionChunk chunk;
        std::string error;
        {
            const InjectedFault fault(test.step, 1);
            error = chunk.Run(WriteChunk(path, std::string(100, 'x')));
        }
        EXPECT_EQ(error,
            std::string("cannot ") + test.action + " \"" + path + "\": " + std::strerror(FileStepError(test.step)));
        EXPECT_EQ(ReadWholeFile(path), kOld);
    }
    TemporaryDirectory directory;
    const std::string missing = directory.File("missing/gen.c");
    FunctionChunk chunk;
    EXPECT_EQ(chunk.Run(WriteChunk(missing, "x")), "cannot create \"" + missing + "\": " + std::strerror(ENOENT));
}
