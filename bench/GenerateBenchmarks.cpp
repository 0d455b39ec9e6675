// Generation of each chip with every device used, against running the same scripts in the same order, each
// list in a state of its own, with the script functions answering constants and the output written to the
// same directory.
#include "BareLuaState.h"
#include "BenchSuite.h"

#include "util/PathUtilities.h"

#include <filesystem>

namespace {

std::string OutputFile(const std::string& directory, const std::string& script)
{
    const std::string name = GetFileName(script);
    return directory + "/" + name.substr(0, name.rfind('.'));
}

} // namespace

void AddGenerateBenchmarks(BenchSuite& suite)
{
    PluginHost& host = suite.host;
    for (const std::string& chip : suite.chips) {
        const std::string output = suite.work + "/generated-" + chip;
        std::filesystem::create_directories(output);
        const std::string project = suite.EveryDeviceProject(chip);
        const std::string name = "generate/" + chip;
        suite.registry.Add(name, [&host, chip, project, output](benchmark::State& state) {
            if (!StartWithProject(state, host, chip, project))
                return;
            host.Table().generate(output.c_str()); // the copies are up to date after the first run
            if (!Require(state, host.frame.errors == 0, "generation logged an error"))
                return;
            for (auto _ : state)
                host.Table().generate(output.c_str());
        });
        const std::vector<std::vector<std::string>> lists = suite.documents.at(chip)->ScriptLists();
        suite.registry.Add(name + "/floor", [lists, output](benchmark::State& state) {
            for (auto _ : state) {
                for (const std::vector<std::string>& list : lists) {
                    BareLuaState lua;
                    lua.RegisterConstantFunctions();
                    for (const std::string& script : list)
                        lua.RunFile(script, OutputFile(output, script));
                }
            }
        });
        suite.registry.AddFigure(name, name + "/floor");
    }
}
