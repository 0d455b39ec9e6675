// Runs run-scripts.lua inside the plug-in's script engine, so that the bundled scripts meet the engine's
// bit library and script functions rather than the stand-alone interpreter's stand-ins. The document
// answers each parameter query from the configuration's table of values, as the harness does.
//
// usage: RunScriptsInEngine RUN_SCRIPTS_LUA DATA_DIR CONFIGURATIONS_FILE CONFIGURATION OUTPUT_DIR
// The harness takes its arguments from the environment (TQ6_HARNESS_ARG1 to 4); it ends the process with
// its own exit status.
#include "documentapi/DocumentStub.h"
#include "platform/TextBuffer.h"
#include "script/CKOVAScriptEngine.h"

#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

class ConfigurationDocument final : public DocumentStub {
public:
    ConfigurationDocument() = default;
    ~ConfigurationDocument() override
    {
        if (m_state)
            lua_close(m_state);
    }

    // Loads the configurations file and keeps the parameter table of the named one.
    bool Load(const std::string& configurationsFile, const std::string& name, std::string& error)
    {
        m_state = luaL_newstate();
        if (!m_state) {
            error = "no Lua state";
            return false;
        }
        luaL_openlibs(m_state);
        if (luaL_dofile(m_state, configurationsFile.c_str()) != 0) {
            error = lua_tostring(m_state, -1);
            return false;
        }
        lua_getfield(m_state, -1, name.c_str());
        if (!lua_istable(m_state, -1)) {
            error = "no configuration " + name;
            return false;
        }
        lua_getfield(m_state, -1, "params");
        m_params = luaL_ref(m_state, LUA_REGISTRYINDEX);
        lua_settop(m_state, 0);
        return true;
    }

    // A plain value answers every index, a table by index; integers answer integer queries and texts
    // text queries.
    int GetParam(const char* name, std::int32_t valueType, std::int32_t index, std::int32_t, ParamWord value,
        CKOVApApp*) override
    {
        lua_rawgeti(m_state, LUA_REGISTRYINDEX, m_params);
        lua_getfield(m_state, -1, name);
        if (lua_istable(m_state, -1))
            lua_rawgeti(m_state, -1, index);
        int answered = 0;
        if (valueType == ParamValueInteger && lua_type(m_state, -1) == LUA_TNUMBER) {
            const double number = std::fmod(lua_tonumber(m_state, -1), 4294967296.0);
            *reinterpret_cast<std::int32_t*>(value) = static_cast<std::int32_t>(static_cast<std::int64_t>(number));
            answered = 1;
        } else if (valueType == ParamValueText && lua_type(m_state, -1) == LUA_TSTRING) {
            CopyCut(lua_tostring(m_state, -1), reinterpret_cast<char*>(value), kParamTextLimit);
            answered = 1;
        }
        lua_settop(m_state, 0);
        return answered;
    }

private:
    lua_State* m_state = nullptr;
    int m_params = LUA_NOREF;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 6) {
        std::fprintf(stderr,
            "usage: RunScriptsInEngine RUN_SCRIPTS_LUA DATA_DIR CONFIGURATIONS_FILE CONFIGURATION OUTPUT_DIR\n");
        return 2;
    }
    ConfigurationDocument document;
    std::string error;
    if (!document.Load(argv[3], argv[4], error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    for (int i = 2; i < 6; ++i)
        setenv(("TQ6_HARNESS_ARG" + std::to_string(i - 1)).c_str(), argv[i], 1);
    CKOVAScriptEngine engine(document);
    engine.Initialize();
    if (!CKOVAScriptEngine::RunScript(argv[1], engine, "", error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    return 0;
}
