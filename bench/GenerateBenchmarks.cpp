// Generation of each chip with every device used, against running the same scripts in the same order, each
// list in a state of its own, with the output written to the same directory and the script functions
// giving fixed answers: the bundled scripts check their inputs and refuse a constant, so each question is
// answered with what the document said to it once, before the run, with no document asked.
#include "BareLuaState.h"
#include "BenchSuite.h"

#include "util/PathUtilities.h"

#include <exception>
#include <filesystem>
#include <functional>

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
        BenchDocument& document = *suite.documents.at(chip);
        suite.registry.Add(name + "/floor", [&document, output](benchmark::State& state) {
            const std::vector<std::vector<std::string>> lists = document.ScriptLists();
            const auto run = [&lists, &output](const std::function<void(BareLuaState&)>& functions) {
                for (const std::vector<std::string>& list : lists) {
                    BareLuaState lua;
                    functions(lua);
                    for (const std::string& script : list)
                        lua.RunFile(script, OutputFile(output, script));
                }
            };
            RecordedAnswers answers;
            try {
                run([&](BareLuaState& lua) { lua.RegisterRecordingFunctions(document.Document(), answers); });
            } catch (const std::exception& exception) {
                state.SkipWithError(exception.what());
                return;
            }
            for (auto _ : state)
                run([&answers](BareLuaState& lua) { lua.RegisterRecordedFunctions(answers); });
        });
        suite.registry.AddFigure(name, name + "/floor");
    }
}
