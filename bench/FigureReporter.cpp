#include "FigureReporter.h"

#include <cstdio>
#include <ostream>

FigureReporter::FigureReporter(const FigureRegistry& registry, OutputOptions options)
    : ConsoleReporter(options)
    , m_registry(registry)
{
}

void FigureReporter::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.error_occurred)
            continue;
        const std::string name = run.run_name.function_name;
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        if (run.run_type == Run::RT_Aggregate && !median)
            continue;
        if (!median && m_median[name])
            continue;
        const double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        m_seconds[name] = seconds / m_registry.Operations(name);
        m_median[name] = median;
    }
}

void FigureReporter::Finalize()
{
    ConsoleReporter::Finalize();
    std::ostream& out = GetOutputStream();
    out << '\n';
    for (const Figure& figure : m_registry.Figures()) {
        const auto time = m_seconds.find(figure.name);
        if (time == m_seconds.end())
            continue;
        const auto floor = figure.floor.empty() ? m_seconds.end() : m_seconds.find(figure.floor);
        out << figure.name << ": " << FormatSeconds(time->second);
        if (floor == m_seconds.end()) {
            out << " (floor none, ratio -)\n";
            continue;
        }
        char ratio[32];
        std::snprintf(ratio, sizeof ratio, "%.2f", time->second / floor->second);
        out << " (floor " << FormatSeconds(floor->second) << ", ratio " << ratio << ")\n";
    }
    out.flush();
}

std::string FormatSeconds(double seconds)
{
    static const struct {
        double scale;
        const char* unit;
    } kUnits[] = { { 1e-9, "ns" }, { 1e-6, "us" }, { 1e-3, "ms" }, { 1, "s" } };
    std::size_t unit = 0;
    while (unit + 1 < std::size(kUnits) && seconds >= kUnits[unit + 1].scale)
        ++unit;
    const double value = seconds / kUnits[unit].scale;
    char text[32];
    std::snprintf(text, sizeof text,
        value >= 100      ? "%.0f %s"
            : value >= 10 ? "%.1f %s"
                          : "%.2f %s",
        value, kUnits[unit].unit);
    return text;
}
