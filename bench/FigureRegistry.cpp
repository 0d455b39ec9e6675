#include "FigureRegistry.h"

void FigureRegistry::Add(const std::string& name, Body body, int operations)
{
    m_operations[name] = operations;
    benchmark::RegisterBenchmark(name.c_str(), [body](benchmark::State& state) { body(state); })
        ->UseRealTime()
        ->Unit(benchmark::kMicrosecond);
}

void FigureRegistry::AddTimedByBody(const std::string& name, Body body)
{
    m_operations[name] = 1;
    benchmark::RegisterBenchmark(name.c_str(), [body](benchmark::State& state) { body(state); })
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
}

void FigureRegistry::AddFigure(const std::string& name, const std::string& floor)
{
    m_figures.push_back({ name, floor });
}

int FigureRegistry::Operations(const std::string& benchmark) const
{
    const auto found = m_operations.find(benchmark);
    return found == m_operations.end() ? 1 : found->second;
}
