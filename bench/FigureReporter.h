// FigureReporter: Google Benchmark's console output, then one line per figure:
// "NAME: TIME (floor FLOOR, ratio R)", the times per operation in wall-clock time (the median when the run
// has repetitions). A figure without a floor reads "(floor none, ratio -)"; one whose benchmark failed or
// was filtered out is left out.
#pragma once

#include "FigureRegistry.h"

#include <benchmark/benchmark.h>

#include <map>
#include <string>

class FigureReporter : public benchmark::ConsoleReporter {
public:
    FigureReporter(const FigureRegistry& registry, OutputOptions options);

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    const FigureRegistry& m_registry;
    std::map<std::string, double> m_seconds; // per operation, by benchmark name
    std::map<std::string, bool> m_median; // the time is a median, which a later single run does not replace
};

// The time in ns, us, ms or s with three significant digits.
std::string FormatSeconds(double seconds);
