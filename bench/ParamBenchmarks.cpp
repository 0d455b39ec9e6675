// One parameter query: from Lua through KOVAGetParamInteger, against a bare Lua-to-C call that returns a
// constant; and through request 0x800C, against a call through a function pointer that looks the name up
// as the document does, with one probe of the directory of every provider's names, and answers a constant.
#include "BareLuaState.h"
#include "BenchSuite.h"

#include "stm32f7/document/ParamProvider.h"

#include <cstdint>

namespace {

// Calls of one iteration of the Lua figures, so that the loop's entry from C weighs nothing.
constexpr int kLuaCalls = 1000;
const char* const kChip = "STM32F756NG";

struct Query {
    const char* name;
    std::int32_t index;
};

// From the first provider asked, the third, and the eighth.
constexpr Query kQueries[]
    = { { "CFG_SYSTICK_INTLVL", 0 }, { "CFG_STM32F_UART_INTLVL", 3 }, { "CFG_STM32F_HASH_USE", 0 } };

std::string LoopChunk(const Query& query)
{
    return "for i = 1, " + std::to_string(kLuaCalls) + " do KOVAGetParamInteger(\"" + query.name + "\", "
        + std::to_string(query.index) + ") end";
}

// What request 0x800C costs at the least: a call through a pointer that finds the name's provider and answers.
__attribute__((noinline)) int LookupEntry(unsigned int, int, void* data)
{
    auto* query = static_cast<ParamQuery*>(data);
    if (ParamProviderDirectory().Find(query->name).empty())
        return 0;
    *reinterpret_cast<std::int32_t*>(query->value) = 1;
    return 1;
}

} // namespace

void AddParamBenchmarks(BenchSuite& suite)
{
    BenchDocument& document = *suite.documents.at(kChip);
    for (const Query& query : kQueries) {
        const std::string name = std::string("param_lua/") + query.name;
        suite.registry.Add(
            name,
            [&document, query](benchmark::State& state) {
                std::int32_t value = 0;
                const int answered = document.Document().GetParam(query.name, ParamValueInteger, query.index,
                    ParamOperationQuery, reinterpret_cast<ParamWord>(&value), nullptr);
                if (!Require(state, answered == 1, std::string(query.name) + " is not answered"))
                    return;
                BareLuaState lua;
                lua.RegisterDocumentFunctions(document.Document());
                lua.LoadChunk(LoopChunk(query));
                for (auto _ : state)
                    lua.CallChunk();
            },
            kLuaCalls);
        suite.registry.AddFigure(name, "param_lua/floor");
    }
    suite.registry.Add(
        "param_lua/floor",
        [](benchmark::State& state) {
            BareLuaState lua;
            lua.RegisterConstantFunctions();
            lua.LoadChunk(LoopChunk(kQueries[0]));
            for (auto _ : state)
                lua.CallChunk();
        },
        kLuaCalls);

    PluginHost& host = suite.host;
    const std::string project = suite.EveryDeviceProject(kChip);
    for (const Query& query : kQueries) {
        const std::string name = std::string("param_request/") + query.name;
        suite.registry.Add(name, [&host, project, query](benchmark::State& state) {
            if (!StartWithProject(state, host, kChip, project))
                return;
            std::int32_t value = 0;
            ParamQuery request { query.name, ParamValueInteger, query.index, ParamOperationQuery,
                reinterpret_cast<ParamWord>(&value), nullptr };
            if (!Require(state, host.Table().onHostMessage(RequestGetParam, kParamRequestIndex, &request) == 1,
                    std::string(query.name) + " is not answered"))
                return;
            for (auto _ : state) {
                benchmark::DoNotOptimize(host.Table().onHostMessage(RequestGetParam, kParamRequestIndex, &request));
                benchmark::DoNotOptimize(value);
            }
        });
        // The same name looked up, in the same directory.
        suite.registry.Add(name + "/floor", [query](benchmark::State& state) {
            int (*volatile entry)(unsigned int, int, void*) = LookupEntry;
            std::int32_t value = 0;
            ParamQuery request { query.name, ParamValueInteger, query.index, ParamOperationQuery,
                reinterpret_cast<ParamWord>(&value), nullptr };
            if (!Require(state, entry(RequestGetParam, kParamRequestIndex, &request) == 1,
                    std::string(query.name) + " is not found"))
                return;
            for (auto _ : state) {
                benchmark::DoNotOptimize(entry(RequestGetParam, kParamRequestIndex, &request));
                benchmark::DoNotOptimize(value);
            }
        });
        suite.registry.AddFigure(name, name + "/floor");
    }
}
