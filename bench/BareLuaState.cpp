#include "BareLuaState.h"

#include "script/BitLibrary.h"
#include "script/ScriptFunctions.h"

#include <lua.hpp>

#include <lfs.h> // after lua.hpp, which declares what it uses

#include <stdexcept>

namespace {

std::string s_outputFile;

int ConstantOutputFile(lua_State* state)
{
    lua_pushlstring(state, s_outputFile.data(), s_outputFile.size());
    return 1;
}

int ConstantInteger(lua_State* state)
{
    lua_pushnumber(state, 1);
    return 1;
}

int ConstantString(lua_State* state)
{
    lua_pushliteral(state, "1");
    return 1;
}

void Open(lua_State* state, lua_CFunction open, const char* name)
{
    lua_pushcfunction(state, open);
    lua_pushstring(state, name);
    lua_call(state, 1, 0);
}

} // namespace

BareLuaState::BareLuaState()
    : m_state(luaL_newstate())
{
    if (!m_state)
        throw std::runtime_error("cannot create a Lua state");
    luaL_openlibs(m_state);
    Open(m_state, OpenBitLibrary, "bit");
    Open(m_state, luaopen_lfs, "lfs");
}

BareLuaState::~BareLuaState() { lua_close(m_state); }

void BareLuaState::RegisterConstantFunctions()
{
    lua_register(m_state, "KOVAGetOutputFile", ConstantOutputFile);
    lua_register(m_state, "KOVAGetParamInteger", ConstantInteger);
    lua_register(m_state, "KOVAGetParamString", ConstantString);
}

void BareLuaState::RegisterDocumentFunctions(CKOVApDocument& document) { RegisterScriptFunctions(m_state, document); }

void BareLuaState::Call(int arguments)
{
    if (lua_pcall(m_state, arguments, 0, 0) != 0) {
        const std::string message = lua_tostring(m_state, -1) ? lua_tostring(m_state, -1) : "a Lua error";
        lua_pop(m_state, 1);
        throw std::runtime_error(message);
    }
}

void BareLuaState::LoadChunk(const std::string& text)
{
    if (luaL_loadstring(m_state, text.c_str()) != 0)
        throw std::runtime_error(lua_tostring(m_state, -1));
    m_chunk = luaL_ref(m_state, LUA_REGISTRYINDEX);
}

void BareLuaState::CallChunk()
{
    lua_rawgeti(m_state, LUA_REGISTRYINDEX, m_chunk);
    Call(0);
}

void BareLuaState::RunFile(const std::string& path, const std::string& outputFile)
{
    s_outputFile = outputFile;
    SetScriptOutputFile(outputFile);
    if (luaL_loadfile(m_state, path.c_str()) != 0) {
        const std::string message = lua_tostring(m_state, -1);
        lua_pop(m_state, 1);
        throw std::runtime_error(message);
    }
    Call(0);
}
