#include "script/CKOVAScriptEngine.h"

#include "script/BitLibrary.h"
#include "script/ScriptFunctions.h"

#include <lua.hpp>

#include <lfs.h> // after lua.hpp, which declares what it uses

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

namespace {

// Instructions between two calls of the count hook: often enough to stop a runaway at once, rarely enough to cost
// nothing.
constexpr int kHookInterval = 1000;

// The registry key under which the state finds its engine's instruction budget.
char s_budgetKey;

// What the protected opening needs; plain data, as the opening may leave by longjmp.
struct OpenRequest {
    CKOVApDocument* document;
    void* instructions;
};

void OpenLibrary(lua_State* state, lua_CFunction open, const char* name)
{
    lua_pushcfunction(state, open);
    lua_pushstring(state, name);
    lua_call(state, 1, 0);
}

// Runs in protected mode, so that a memory error while opening is an error status instead of a panic.
int OpenAll(lua_State* state)
{
    auto* request = static_cast<OpenRequest*>(lua_touserdata(state, 1));
    OpenLibrary(state, luaopen_base, "");
    OpenLibrary(state, luaopen_package, LUA_LOADLIBNAME);
    OpenLibrary(state, luaopen_table, LUA_TABLIBNAME);
    OpenLibrary(state, luaopen_io, LUA_IOLIBNAME);
    OpenLibrary(state, luaopen_os, LUA_OSLIBNAME);
    OpenLibrary(state, luaopen_string, LUA_STRLIBNAME);
    OpenLibrary(state, luaopen_math, LUA_MATHLIBNAME);
    OpenLibrary(state, luaopen_debug, LUA_DBLIBNAME);
    OpenLibrary(state, OpenBitLibrary, "bit");
    // A plug-in loaded with dlopen cannot have the system's lfs.so found by require: the linked library is
    // offered through package.preload, and required at once so that the global lfs exists as well.
    lua_getglobal(state, LUA_LOADLIBNAME);
    lua_getfield(state, -1, "preload");
    lua_pushcfunction(state, luaopen_lfs);
    lua_setfield(state, -2, "lfs");
    lua_pop(state, 2);
    lua_getglobal(state, "require");
    lua_pushstring(state, "lfs");
    lua_call(state, 1, 1);
    lua_setglobal(state, "lfs");
    RegisterScriptFunctions(state, *request->document);
    lua_pushlightuserdata(state, &s_budgetKey);
    lua_pushlightuserdata(state, request->instructions);
    lua_rawset(state, LUA_REGISTRYINDEX);
    return 0;
}

// What the protected run needs.
struct RunRequest {
    const char* scriptPath;
};

int LoadAndCall(lua_State* state)
{
    auto* request = static_cast<RunRequest*>(lua_touserdata(state, 1));
    lua_settop(state, 0);
    if (luaL_loadfile(state, request->scriptPath) != 0)
        return lua_error(state); // the load's message goes on as the error value
    lua_call(state, 0, LUA_MULTRET); // no error handler: the bare message, no backtrace
    return 0;
}

int CollectGarbage(lua_State* state)
{
    lua_gc(state, LUA_GCCOLLECT, 0);
    return 0;
}

// The error value as text, without the allocation that converting a number in place would need.
std::string ErrorText(lua_State* state)
{
    switch (lua_type(state, -1)) {
    case LUA_TSTRING: {
        std::size_t length = 0;
        const char* text = lua_tolstring(state, -1, &length);
        return std::string(text, length);
    }
    case LUA_TNUMBER: {
        char text[64];
        std::snprintf(text, sizeof text, LUA_NUMBER_FMT, lua_tonumber(state, -1));
        return text;
    }
    default:
        return std::string();
    }
}

// Puts the stack back to the height it had, however the run ends.
class StackHeight {
public:
    explicit StackHeight(lua_State* state)
        : m_state(state)
        , m_top(lua_gettop(state))
    {
    }
    StackHeight(const StackHeight&) = delete;
    StackHeight& operator=(const StackHeight&) = delete;
    ~StackHeight() { lua_settop(m_state, m_top); }

private:
    lua_State* m_state;
    int m_top;
};

} // namespace

CKOVAScriptEngine::CKOVAScriptEngine(CKOVApDocument& document, std::size_t memoryLimit, std::uint64_t instructionBudget)
    : m_document(&document)
{
    m_budget.limit = memoryLimit;
    m_instructions.limit = instructionBudget;
}

CKOVAScriptEngine::~CKOVAScriptEngine()
{
    if (m_state)
        lua_close(m_state);
}

void* CKOVAScriptEngine::Allocate(void* budget, void* block, std::size_t oldSize, std::size_t newSize)
{
    auto& memory = *static_cast<MemoryBudget*>(budget);
    if (newSize == 0) {
        std::free(block);
        memory.used -= oldSize;
        return nullptr;
    }
    if (newSize > oldSize && (memory.used > memory.limit || newSize - oldSize > memory.limit - memory.used))
        return nullptr;
    void* resized = std::realloc(block, newSize);
    if (!resized)
        return newSize <= oldSize ? block : nullptr; // Lua relies on a shrink never failing
    memory.used = memory.used - oldSize + newSize;
    return resized;
}

void CKOVAScriptEngine::CountInstructions(lua_State* state, lua_Debug*)
{
    lua_pushlightuserdata(state, &s_budgetKey);
    lua_rawget(state, LUA_REGISTRYINDEX);
    auto* budget = static_cast<InstructionBudget*>(lua_touserdata(state, -1));
    lua_pop(state, 1);
    budget->used += kHookInterval;
    if (budget->used <= budget->limit)
        return;
    // From now on every instruction fails, so that a script that catches the error cannot run on.
    lua_sethook(state, CountInstructions, LUA_MASKCOUNT, 1);
    lua_pushstring(state, budget->message.c_str());
    lua_error(state);
}

void CKOVAScriptEngine::Initialize()
{
    if (m_state)
        return;
    m_initializeError.clear();
    m_state = lua_newstate(Allocate, &m_budget);
    if (!m_state) {
        m_initializeError = "cannot create the Lua state: not enough memory";
        return;
    }
    OpenRequest request { m_document, &m_instructions };
    if (lua_cpcall(m_state, OpenAll, &request) != 0) {
        m_initializeError = "cannot open the Lua libraries: " + ErrorText(m_state);
        lua_close(m_state);
        m_state = nullptr;
    }
}

void CKOVAScriptEngine::CollectAfterFailure()
{
    constexpr std::size_t kCollectionRoom = 64u << 10;
    const std::size_t limit = m_budget.limit;
    m_budget.limit = std::max(limit, m_budget.used + kCollectionRoom);
    lua_cpcall(m_state, CollectGarbage, nullptr); // fails only when even the room is too small
    m_budget.limit = limit;
}

bool CKOVAScriptEngine::RunScript(
    const std::string& scriptPath, CKOVAScriptEngine& engine, const std::string& outputFile, std::string& error)
{
    try {
        engine.m_scriptPath = scriptPath;
        SetScriptOutputFile(outputFile);
        lua_State* state = engine.m_state;
        if (!state) {
            error = engine.m_initializeError.empty() ? "the Lua state is not initialised" : engine.m_initializeError;
            return false;
        }
        StackHeight height(state);
        engine.m_instructions.used = 0;
        engine.m_instructions.message = scriptPath + ": stopped after " + std::to_string(engine.m_instructions.limit)
            + " Lua instructions, far more than generation needs; the script does not seem to end";
        lua_sethook(state, CountInstructions, LUA_MASKCOUNT, kHookInterval);
        RunRequest request { engine.m_scriptPath.c_str() };
        if (lua_cpcall(state, LoadAndCall, &request) == 0)
            return true;
        error = ErrorText(state);
        engine.CollectAfterFailure();
    } catch (const std::exception& exception) {
        error = exception.what();
    }
    return false;
}
