// BareLuaState: a Lua 5.1 state with the libraries a generation script has (Lua's own, lfs, bit) and no
// engine around it, for the floors: the script functions either answer constants or are the plug-in's own.
#pragma once

#include <string>

struct lua_State;
class CKOVApDocument;

class BareLuaState {
public:
    BareLuaState(); // throws std::runtime_error when the state cannot be made
    BareLuaState(const BareLuaState&) = delete;
    BareLuaState& operator=(const BareLuaState&) = delete;
    ~BareLuaState();

    // KOVAGetOutputFile answers the file set by RunFile, KOVAGetParamInteger 1 and KOVAGetParamString "1",
    // whatever they are asked: the least a script function can do.
    void RegisterConstantFunctions();
    // The plug-in's script functions, asking the document.
    void RegisterDocumentFunctions(CKOVApDocument& document);

    // Compiles the chunk once; CallChunk runs it. Throw std::runtime_error on a Lua error.
    void LoadChunk(const std::string& text);
    void CallChunk();
    // Loads and runs a script file with the output file that KOVAGetOutputFile gives.
    void RunFile(const std::string& path, const std::string& outputFile);

private:
    void Call(int arguments);

    lua_State* m_state = nullptr;
    int m_chunk = -1; // registry reference of the loaded chunk
};
