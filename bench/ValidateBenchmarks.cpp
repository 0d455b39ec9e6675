// Validation of the default configuration and of one with every device used. No floor: the figures are read
// against their goal, well under 50 ms. Each message found is logged as an error line; the counter
// "messages" says how many one validation logs.
#include "BenchSuite.h"

void AddValidateBenchmarks(BenchSuite& suite)
{
    PluginHost& host = suite.host;
    for (const std::string& chip : suite.chips) {
        const std::pair<std::string, std::string> cases[] = { { "validate/default/" + chip, std::string() },
            { "validate/every-device/" + chip, suite.EveryDeviceProject(chip) } };
        for (const auto& [name, project] : cases) {
            suite.registry.Add(name, [&host, chip, project = project](benchmark::State& state) {
                if (!StartWithProject(state, host, chip, project))
                    return;
                host.Table().validate();
                state.counters["messages"] = host.frame.errors;
                for (auto _ : state)
                    benchmark::DoNotOptimize(host.Table().validate());
            });
            suite.registry.AddFigure(name, std::string());
        }
    }
}
