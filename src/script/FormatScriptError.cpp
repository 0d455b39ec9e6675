#include "script/FormatScriptError.h"

#include <lua.hpp>

// Built in a Lua buffer, not a C++ string: any push may leave by longjmp when memory runs out.
int FormatScriptError(lua_State* state)
{
    const int type = lua_type(state, -1);
    const char* message = type == LUA_TSTRING || type == LUA_TNUMBER ? lua_tostring(state, -1) : "";
    luaL_Buffer text;
    luaL_buffinit(state, &text);
    luaL_addstring(&text, "ERROR: ");
    luaL_addstring(&text, message);
    luaL_addstring(&text, "\n\nBacktrace:\n");
    lua_Debug frame;
    for (int level = 1; lua_getstack(state, level, &frame); ++level) {
        lua_getinfo(state, "Sln", &frame);
        lua_pushfstring(state, "#%d ", level);
        luaL_addvalue(&text);
        if (frame.name) {
            lua_pushfstring(state, "<%s> \"%s\"", frame.namewhat, frame.name);
            luaL_addvalue(&text);
        } else {
            luaL_addstring(&text, "--");
        }
        luaL_addstring(&text, " (called");
        if (frame.currentline > 0) {
            lua_pushfstring(state, " at line %d", frame.currentline);
            luaL_addvalue(&text);
        }
        luaL_addstring(&text, " in ");
        if (frame.linedefined > 0) {
            lua_pushfstring(state, "function block between line %d..%d of ", frame.linedefined, frame.lastlinedefined);
            luaL_addvalue(&text);
        }
        luaL_addstring(&text, frame.short_src);
        luaL_addstring(&text, ")\n");
    }
    luaL_pushresult(&text);
    lua_remove(state, -2);
    return 1;
}
