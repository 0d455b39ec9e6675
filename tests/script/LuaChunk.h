// LuaChunk: a bare Lua state for the tests of one library, and running a chunk of text in it.
#pragma once

#include <lua.hpp>

#include <string>

class LuaChunk {
public:
    LuaChunk()
        : m_state(luaL_newstate())
    {
        luaL_openlibs(m_state);
    }
    LuaChunk(const LuaChunk&) = delete;
    LuaChunk& operator=(const LuaChunk&) = delete;
    ~LuaChunk() { lua_close(m_state); }

    lua_State* State() const { return m_state; }

    // Runs the chunk named "=chunk"; the empty text when it ran, else its error message.
    std::string Run(const std::string& code, lua_CFunction handler = nullptr)
    {
        const int top = lua_gettop(m_state);
        if (handler)
            lua_pushcfunction(m_state, handler);
        int status = luaL_loadbuffer(m_state, code.data(), code.size(), "=chunk");
        if (status == 0)
            status = lua_pcall(m_state, 0, 0, handler ? top + 1 : 0);
        std::string error = status == 0 ? "" : lua_isstring(m_state, -1) ? lua_tostring(m_state, -1) : "(no text)";
        lua_settop(m_state, top);
        return error;
    }

    // The number that the expression gives.
    double Evaluate(const std::string& expression)
    {
        const std::string error = Run("result = " + expression);
        if (!error.empty())
            return -0.5; // no bit result is fractional
        lua_getglobal(m_state, "result");
        const double value = lua_tonumber(m_state, -1);
        lua_pop(m_state, 1);
        return value;
    }

private:
    lua_State* m_state;
};
