#include "script/ScriptFunctions.h"

#include "documentapi/CKOVApDocument.h"
#include "hostapi/HostRecords.h"
#include "util/FileContents.h"

#include <lua.hpp>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string_view>

// Lua leaves these functions by longjmp, which skips destructors: each one checks its arguments before any
// C++ object exists, does its C++ work in an inner scope that catches every exception, and raises an error
// only once that scope has ended.

namespace {

constexpr std::size_t kParamBufferSize = 256;

std::string s_outputFile;
char s_paramBuffer[kParamBufferSize];

// A message of a failed call, kept where no destructor is needed: room for a path and the system's reason. It is
// written only on a failure: clearing it for every call was a tenth of a parameter query's time.
struct Failure {
    bool failed = false;
    char message[4352];

    void Set(const char* text)
    {
        failed = true;
        std::snprintf(message, sizeof message, "%s", text);
    }
};

void CheckArgumentCount(lua_State* state, int expected)
{
    const int count = lua_gettop(state);
    if (count > expected)
        luaL_argerror(state, expected + 1, lua_pushfstring(state, "%d arguments expected, got %d", expected, count));
}

const char* CheckText(lua_State* state, int argument, std::size_t* length = nullptr)
{
    if (lua_type(state, argument) != LUA_TSTRING) // a number would convert; a name or a text must be a text
        luaL_typerror(state, argument, lua_typename(state, LUA_TSTRING));
    return lua_tolstring(state, argument, length);
}

std::int32_t CheckIndex(lua_State* state)
{
    if (lua_type(state, 2) != LUA_TNUMBER) // a numeric text would convert; an index must be a number
        luaL_typerror(state, 2, lua_typename(state, LUA_TNUMBER));
    const double index = std::trunc(lua_tonumber(state, 2));
    if (!(index >= INT32_MIN && index <= INT32_MAX)) // NaN fails too
        luaL_argerror(state, 2, "index out of range");
    return static_cast<std::int32_t>(index);
}

CKOVApDocument& Document(lua_State* state)
{
    return *static_cast<CKOVApDocument*>(lua_touserdata(state, lua_upvalueindex(1)));
}

int GetParam(CKOVApDocument& document, const char* name, std::int32_t valueType, std::int32_t index, ParamWord value,
    Failure& failure)
{
    try {
        return document.GetParam(name, valueType, index, ParamOperationQuery, value, nullptr);
    } catch (const std::exception& exception) {
        failure.Set(exception.what());
    } catch (...) {
        failure.Set("unknown exception");
    }
    return 0;
}

int GetOutputFile(lua_State* state)
{
    CheckArgumentCount(state, 0);
    lua_pushlstring(state, s_outputFile.data(), s_outputFile.size());
    return 1;
}

int GetParamString(lua_State* state)
{
    CheckArgumentCount(state, 2);
    const char* name = CheckText(state, 1);
    const std::int32_t index = CheckIndex(state);
    Failure failure;
    std::memset(s_paramBuffer, 0, sizeof s_paramBuffer); // an earlier answer must not show through
    const int answered
        = GetParam(Document(state), name, ParamValueText, index, reinterpret_cast<ParamWord>(s_paramBuffer), failure);
    s_paramBuffer[kParamBufferSize - 1] = '\0';
    if (failure.failed)
        return luaL_error(state, "KOVAGetParamString: %s", failure.message);
    if (answered)
        lua_pushstring(state, s_paramBuffer);
    else
        lua_pushnil(state);
    return 1;
}

int GetParamInteger(lua_State* state)
{
    CheckArgumentCount(state, 2);
    const char* name = CheckText(state, 1);
    const std::int32_t index = CheckIndex(state);
    Failure failure;
    std::int32_t value = 0; // an unanswered parameter gives 0
    GetParam(Document(state), name, ParamValueInteger, index, reinterpret_cast<ParamWord>(&value), failure);
    if (failure.failed)
        return luaL_error(state, "KOVAGetParamInteger: %s", failure.message);
    lua_pushnumber(state, static_cast<lua_Number>(value));
    return 1;
}

// The error is raised with the bare reason, as a failed copy of generation reports it.
int WriteFile(lua_State* state)
{
    CheckArgumentCount(state, 2);
    const char* path = CheckText(state, 1);
    std::size_t length = 0;
    const char* text = CheckText(state, 2, &length);
    Failure failure;
    try {
        const FileReplaceResult result = ReplaceFileContents(path, std::string_view(text, length));
        if (!result)
            failure.Set(result.message.c_str());
    } catch (const std::exception& exception) {
        failure.Set(exception.what());
    } catch (...) {
        failure.Set("unknown exception");
    }
    if (failure.failed) {
        lua_pushstring(state, failure.message);
        return lua_error(state);
    }
    return 0;
}

void Register(lua_State* state, CKOVApDocument& document, const char* name, lua_CFunction function)
{
    lua_pushlightuserdata(state, &document);
    lua_pushcclosure(state, function, 1);
    lua_setglobal(state, name);
}

} // namespace

void SetScriptOutputFile(const std::string& path) { s_outputFile = path; }

void RegisterScriptFunctions(lua_State* state, CKOVApDocument& document)
{
    Register(state, document, "KOVAGetOutputFile", GetOutputFile);
    Register(state, document, "KOVAGetParamString", GetParamString);
    Register(state, document, "KOVAGetParamInteger", GetParamInteger);
    Register(state, document, "KOVAWriteFile", WriteFile);
}
