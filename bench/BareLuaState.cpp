#include "BareLuaState.h"

#include "documentapi/CKOVApDocument.h"
#include "script/BitLibrary.h"
#include "script/ScriptFunctions.h"

#include <lua.hpp>

#include <lfs.h> // after lua.hpp, which declares what it uses

#include <cstdio>
#include <stdexcept>
#include <string_view>

namespace {

std::string s_outputFile;

int OutputFile(lua_State* state)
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

// The question's key, built in the caller's buffer.
std::string_view Question(lua_State* state, char kind, char (&buffer)[320])
{
    const int length = std::snprintf(
        buffer, sizeof buffer, "%c%d %s", kind, static_cast<int>(lua_tonumber(state, 2)), lua_tostring(state, 1));
    return std::string_view(buffer, static_cast<std::size_t>(length < 0 ? 0 : length));
}

RecordedAnswers::Answer Ask(lua_State* state, CKOVApDocument& document, bool text)
{
    RecordedAnswers::Answer answer;
    char buffer[256] = {};
    std::int32_t number = 0;
    const ParamWord place = text ? reinterpret_cast<ParamWord>(buffer) : reinterpret_cast<ParamWord>(&number);
    answer.answered = document.GetParam(lua_tostring(state, 1), text ? 1 : 0,
                          static_cast<std::int32_t>(lua_tonumber(state, 2)), 0, place, nullptr)
        != 0;
    answer.number = number;
    buffer[sizeof buffer - 1] = '\0';
    answer.text = buffer;
    return answer;
}

void Push(lua_State* state, const RecordedAnswers::Answer& answer, bool text)
{
    if (!text)
        lua_pushnumber(state, answer.number);
    else if (answer.answered)
        lua_pushlstring(state, answer.text.data(), answer.text.size());
    else
        lua_pushnil(state);
}

template <bool Text> int Recording(lua_State* state)
{
    auto& document = *static_cast<CKOVApDocument*>(lua_touserdata(state, lua_upvalueindex(1)));
    auto& answers = *static_cast<RecordedAnswers*>(lua_touserdata(state, lua_upvalueindex(2)));
    char buffer[320];
    const RecordedAnswers::Answer answer = Ask(state, document, Text);
    answers.answers[std::string(Question(state, Text ? 's' : 'i', buffer))] = answer;
    Push(state, answer, Text);
    return 1;
}

template <bool Text> int Recorded(lua_State* state)
{
    const auto& answers = *static_cast<const RecordedAnswers*>(lua_touserdata(state, lua_upvalueindex(1)));
    char buffer[320];
    const auto found = answers.answers.find(Question(state, Text ? 's' : 'i', buffer));
    Push(state, found == answers.answers.end() ? RecordedAnswers::Answer() : found->second, Text);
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
    Open(m_state, luaopen_lfs, "lfs"); // registers the global lfs
}

BareLuaState::~BareLuaState() { lua_close(m_state); }

void BareLuaState::Register(const char* name, int (*function)(lua_State*), void* data)
{
    lua_pushlightuserdata(m_state, data);
    lua_pushcclosure(m_state, function, 1);
    lua_setglobal(m_state, name);
}

void BareLuaState::RegisterConstantFunctions()
{
    lua_register(m_state, "KOVAGetOutputFile", OutputFile);
    lua_register(m_state, "KOVAGetParamInteger", ConstantInteger);
    lua_register(m_state, "KOVAGetParamString", ConstantString);
}

void BareLuaState::RegisterDocumentFunctions(CKOVApDocument& document) { RegisterScriptFunctions(m_state, document); }

void BareLuaState::RegisterRecordingFunctions(CKOVApDocument& document, RecordedAnswers& answers)
{
    lua_register(m_state, "KOVAGetOutputFile", OutputFile);
    for (const auto& [name, function] : { std::pair { "KOVAGetParamInteger", Recording<false> },
             std::pair { "KOVAGetParamString", Recording<true> } }) {
        lua_pushlightuserdata(m_state, &document);
        lua_pushlightuserdata(m_state, &answers);
        lua_pushcclosure(m_state, function, 2);
        lua_setglobal(m_state, name);
    }
}

void BareLuaState::RegisterRecordedFunctions(const RecordedAnswers& answers)
{
    lua_register(m_state, "KOVAGetOutputFile", OutputFile);
    Register("KOVAGetParamInteger", Recorded<false>, const_cast<RecordedAnswers*>(&answers));
    Register("KOVAGetParamString", Recorded<true>, const_cast<RecordedAnswers*>(&answers));
}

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
