// CKOVAScriptEngine: one Lua 5.1 state that runs a list of generation scripts one after another, so
// that the globals one script sets are seen by the scripts after it. The scripts have the libraries
// that come with Lua, lfs, bit and the script functions, which ask the engine's document.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct lua_Debug;
struct lua_State;
class CKOVApDocument;

class CKOVAScriptEngine {
public:
    // More than any generation script needs, and little enough that a runaway script cannot exhaust the
    // host's 32-bit address space.
    static constexpr std::size_t kDefaultMemoryLimit = 256u << 20;
    // Lua instructions one script may run: hundreds of times what the bundled scripts run together (under 200 000),
    // and few enough that a script that never ends is stopped within a second or two.
    static constexpr std::uint64_t kDefaultInstructionBudget = 100'000'000;

    // The document, which the script functions ask for parameters, must outlive the engine.
    explicit CKOVAScriptEngine(CKOVApDocument& document, std::size_t memoryLimit = kDefaultMemoryLimit,
        std::uint64_t instructionBudget = kDefaultInstructionBudget);
    CKOVAScriptEngine(const CKOVAScriptEngine&) = delete;
    CKOVAScriptEngine& operator=(const CKOVAScriptEngine&) = delete;
    virtual ~CKOVAScriptEngine();

    // Creates the state and opens its libraries and functions; nothing when there is a state already. When
    // the state cannot be made, the engine keeps none and every RunScript fails with the reason.
    void Initialize();

    // Runs the script file with the output file that KOVAGetOutputFile gives it. False with the error value
    // as text (the file, line and message of a syntax or run-time error; empty for a value that is neither
    // a string nor a number) when the script cannot be loaded or fails. A script that runs past the instruction
    // budget fails with a message that names it. The stack is left as it was found.
    static bool RunScript(
        const std::string& scriptPath, CKOVAScriptEngine& engine, const std::string& outputFile, std::string& error);

private:
    // The allocator's record of what the state holds; a request beyond the limit fails as Lua expects.
    struct MemoryBudget {
        std::size_t limit = 0;
        std::size_t used = 0;
    };

    // What the running script may still run, and the message that stops it when it runs out.
    struct InstructionBudget {
        std::uint64_t limit = 0;
        std::uint64_t used = 0;
        std::string message;
    };

    static void* Allocate(void* budget, void* block, std::size_t oldSize, std::size_t newSize);
    // The count hook: charges the instructions run since its last call and stops a script past its budget.
    static void CountInstructions(lua_State* state, lua_Debug* debug);
    // Lua 5.1 collects only as it allocates, so a script that failed for want of memory would leave the
    // state too full for the next one: a full collection, given room for its own call, frees its garbage.
    void CollectAfterFailure();

    std::string m_scriptPath;
    lua_State* m_state = nullptr;
    CKOVApDocument* m_document;
    MemoryBudget m_budget;
    InstructionBudget m_instructions;
    std::string m_initializeError;
};
