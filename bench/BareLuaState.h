// BareLuaState: a Lua 5.1 state with the libraries a generation script has (Lua's own, lfs, bit) and no
// engine around it, for the floors. Its script functions are the plug-in's own, or answer without asking
// anyone: a constant, or the answer recorded for the same question beforehand.
#pragma once

#include <functional>
#include <map>
#include <string>

struct lua_State;
class CKOVApDocument;

// The answers of the script functions by question: "i" or "s", the index and the name.
struct RecordedAnswers {
    struct Answer {
        bool answered = false;
        double number = 0;
        std::string text;
    };
    std::map<std::string, Answer, std::less<>> answers;
};

class BareLuaState {
public:
    BareLuaState(); // throws std::runtime_error when the state cannot be made
    BareLuaState(const BareLuaState&) = delete;
    BareLuaState& operator=(const BareLuaState&) = delete;
    ~BareLuaState();

    // KOVAGetParamInteger answers 1 and KOVAGetParamString "1", whatever they are asked: the least a script
    // function can do.
    void RegisterConstantFunctions();
    // The plug-in's script functions, asking the document.
    void RegisterDocumentFunctions(CKOVApDocument& document);
    // Functions that ask the document as the plug-in's do and note each answer.
    void RegisterRecordingFunctions(CKOVApDocument& document, RecordedAnswers& answers);
    // Functions that give the noted answer of each question (0 or nil for one not noted), asking no one.
    void RegisterRecordedFunctions(const RecordedAnswers& answers);

    // Compiles the chunk once; CallChunk runs it. Throw std::runtime_error on a Lua error.
    void LoadChunk(const std::string& text);
    void CallChunk();
    // Loads and runs a script file with the output file that KOVAGetOutputFile gives.
    void RunFile(const std::string& path, const std::string& outputFile);

private:
    void Call(int arguments);
    void Register(const char* name, int (*function)(lua_State*), void* data);

    lua_State* m_state = nullptr;
    int m_chunk = -1; // registry reference of the loaded chunk
};
