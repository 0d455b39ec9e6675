#include "script/CKOVAScriptEngine.h"

#include "script/FakeDocument.h"
#include "support/TemporaryDirectory.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

namespace {

struct EngineFixture {
    // A script file of the directory with the code; its path.
    std::string Script(const std::string& name, const std::string& code)
    {
        const std::string path = directory.File(name);
        WriteWholeFile(path, code);
        return path;
    }

    bool Run(CKOVAScriptEngine& engine, const std::string& path, std::string& error)
    {
        return CKOVAScriptEngine::RunScript(path, engine, directory.File("out.txt"), error);
    }

    TemporaryDirectory directory;
    FakeDocument document;
};

} // namespace

TEST(CKOVAScriptEngine, GlobalsAreSharedWithinAnEngineAndFreshInTheNext)
{
    EngineFixture fixture;
    const std::string first = fixture.Script("first.lua", "shared = 'from the first'");
    const std::string second = fixture.Script("second.lua", "assert(shared == 'from the first', 'not shared')");
    std::string error;
    {
        CKOVAScriptEngine engine(fixture.document);
        engine.Initialize();
        EXPECT_TRUE(fixture.Run(engine, first, error)) << error;
        EXPECT_TRUE(fixture.Run(engine, second, error)) << error;
    }
    CKOVAScriptEngine next(fixture.document);
    next.Initialize();
    EXPECT_FALSE(fixture.Run(next, second, error));
    EXPECT_EQ(error, second + ":1: not shared");
}

TEST(CKOVAScriptEngine, AFailingScriptGivesItsBareMessage)
{
    EngineFixture fixture;
    const struct {
        const char* name;
        const char* code;
        const char* message; // after the script's path; the whole text when it does not begin with ':'
    } cases[] = {
        { "syntax.lua", "x = = 1\n", ":1: unexpected symbol near '='" },
        { "runtime.lua", "local t\nreturn t.x\n", ":2: attempt to index local 't' (a nil value)" },
        { "raise.lua", "error('stopped')", ":1: stopped" },
        { "table.lua", "error({})", "" },
        { "nil.lua", "error(nil)", "" },
        { "number.lua", "error(12.5, 0)", "12.5" },
        { "plain.lua", "error('no position', 0)", "no position" },
    };
    CKOVAScriptEngine engine(fixture.document);
    engine.Initialize();
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const std::string path = fixture.Script(test.name, test.code);
        std::string error = "stale";
        EXPECT_FALSE(fixture.Run(engine, path, error));
        EXPECT_EQ(error, test.message[0] == ':' ? path + test.message : test.message);
    }
    std::string error;
    EXPECT_FALSE(fixture.Run(engine, fixture.directory.File("missing.lua"), error));
    EXPECT_EQ(error, "cannot open " + fixture.directory.File("missing.lua") + ": No such file or directory");
}

// A value that a run left on the stack would stay referenced there: a weak table of the state sees directly whether
// the value survives a full collection.
TEST(CKOVAScriptEngine, RunsLeaveNothingBehindOnTheStack)
{
    EngineFixture fixture;
    const struct {
        const char* name;
        const char* last;
        bool succeeds;
    } cases[] = {
        { "error value", "error(left[1])", false },
        { "results", "return left[1], left[1]", true },
    };
    const std::string check = fixture.Script("check.lua",
        "collectgarbage('collect')\n"
        "assert(next(left) == nil, 'a value of the run before is still referenced')\n");
    CKOVAScriptEngine engine(fixture.document);
    engine.Initialize();
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const std::string path = fixture.Script(
            "run.lua", std::string("left = setmetatable({}, { __mode = 'v' })\nleft[1] = {}\n") + test.last);
        std::string error;
        EXPECT_EQ(fixture.Run(engine, path, error), test.succeeds) << error;
        EXPECT_TRUE(fixture.Run(engine, check, error)) << error;
    }
}

TEST(CKOVAScriptEngine, OffersTheLibrariesAndTheScriptFunctions)
{
    EngineFixture fixture;
    const std::string path = fixture.Script("libraries.lua",
        "for _, name in ipairs({ 'string', 'table', 'io', 'os', 'math', 'debug', 'package', 'bit', 'lfs' }) do\n"
        "    assert(type(_G[name]) == 'table', name)\n"
        "end\n"
        "assert(require('lfs') == lfs and require('bit') == bit)\n"
        "assert(lfs.attributes(KOVAGetOutputFile():match('^(.*)/'), 'mode') == 'directory')\n"
        "for _, name in ipairs({ 'KOVAGetOutputFile', 'KOVAGetParamString', 'KOVAGetParamInteger', 'KOVAWriteFile' }) "
        "do\n"
        "    assert(type(_G[name]) == 'function', name)\n"
        "end\n"
        "local file = assert(io.open(KOVAGetOutputFile(), 'w'))\n"
        "file:write(KOVAGetParamString('CFG_NAME', 0))\n"
        "file:close()\n");
    fixture.document.texts["CFG_NAME"] = "written";
    CKOVAScriptEngine engine(fixture.document);
    engine.Initialize();
    engine.Initialize(); // a second call keeps the state
    std::string error;
    EXPECT_TRUE(fixture.Run(engine, path, error)) << error;
    EXPECT_EQ(ReadWholeFile(fixture.directory.File("out.txt")), "written");
}

TEST(CKOVAScriptEngine, AnEngineWithoutAStateFailsEveryScript)
{
    EngineFixture fixture;
    const std::string path = fixture.Script("fine.lua", "x = 1");
    const struct {
        const char* name;
        std::size_t memoryLimit;
        bool initialize;
        const char* message;
    } cases[] = {
        { "no memory for the state", 0, true, "cannot create the Lua state: not enough memory" },
        { "no memory for the libraries", 4096, true, "cannot open the Lua libraries: not enough memory" },
        { "not initialised", CKOVAScriptEngine::kDefaultMemoryLimit, false, "the Lua state is not initialised" },
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        CKOVAScriptEngine engine(fixture.document, test.memoryLimit);
        if (test.initialize)
            engine.Initialize();
        for (int run = 0; run < 2; ++run) {
            std::string error;
            EXPECT_FALSE(fixture.Run(engine, path, error));
            EXPECT_EQ(error, test.message);
        }
    }
}

TEST(CKOVAScriptEngine, AScriptBeyondTheMemoryLimitFails)
{
    EngineFixture fixture;
    const std::string path
        = fixture.Script("greedy.lua", "local t = {}\nfor i = 1, 1e9 do t[i] = ('x'):rep(1000) .. i end\n");
    CKOVAScriptEngine engine(fixture.document, 4u << 20);
    engine.Initialize();
    std::string error;
    EXPECT_FALSE(fixture.Run(engine, path, error));
    EXPECT_EQ(error, "not enough memory");
    const std::string fine = fixture.Script("fine.lua", "x = 1");
    EXPECT_TRUE(fixture.Run(engine, fine, error)) << "the state stays usable";
}

// Runaways of every shape stop at the budget with the message that names the script, and the state runs the next
// script; a script just inside the budget runs to its end.
TEST(CKOVAScriptEngine, AScriptPastTheInstructionBudgetIsStopped)
{
    constexpr std::uint64_t kBudget = 1000000;
    EngineFixture fixture;
    const struct {
        const char* name;
        const char* code;
    } cases[] = {
        { "loop", "while true do end" },
        { "loop that catches its errors", "while true do pcall(function() while true do end end) end" },
        { "loop in a coroutine",
            "while true do coroutine.resume(coroutine.create(function() while true do end end)) end" },
        { "just outside", "for i = 1, 1010000 do end" },
    };
    CKOVAScriptEngine engine(fixture.document, CKOVAScriptEngine::kDefaultMemoryLimit, kBudget);
    engine.Initialize();
    const std::string fine = fixture.Script("fine.lua", "for i = 1, 990000 do end");
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const std::string path = fixture.Script("runaway.lua", test.code);
        std::string error;
        EXPECT_FALSE(fixture.Run(engine, path, error));
        EXPECT_EQ(error,
            path
                + ": stopped after 1000000 Lua instructions, far more than generation needs; the script does not seem "
                  "to end");
        EXPECT_TRUE(fixture.Run(engine, fine, error)) << "the next script has a budget of its own: " << error;
    }
}
