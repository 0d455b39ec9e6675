// The benchmarks of the plug-in: each figure measured beside its floor on the bundled chips, end to end
// through the plug-in's exports where an export reaches the work. Google Benchmark's flags apply (scripts/bench passes
// the JSON output file).
#include "BenchSuite.h"
#include "FigureReporter.h"

#include "platform/MessageBox.h"
#include "stm32f7/description/ChipList.h"

#include <cstdio>
#include <exception>
#include <ext/stdio_filebuf.h>
#include <fcntl.h>
#include <filesystem>
#include <ostream>
#include <stdexcept>
#include <unistd.h>

namespace {

int s_boxes = 0;

int CountBox(const char* text, const char*, UINT)
{
    ++s_boxes;
    std::fprintf(stderr, "bench: the plug-in showed a box: %s\n", text);
    return IDOK;
}

std::vector<std::string> BundledChips(const std::string& directory)
{
    ChipList list;
    std::string error;
    if (!LoadChipList(directory + "/cfg/STM32F7/STM32F7Chips.xml", list, error))
        throw std::runtime_error(error);
    std::vector<std::string> chips;
    for (const ChipEntry& chip : list.chips)
        chips.push_back(chip.name);
    return chips;
}

// The plug-in writes every log line to standard output too, as a host's console would show it: that goes to
// /dev/null, the benchmark's own output to the standard output it was given, through the returned descriptor.
int KeepStandardOutputForTheReport()
{
    std::fflush(stdout);
    const int kept = dup(STDOUT_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    if (kept < 0 || null < 0 || dup2(null, STDOUT_FILENO) < 0)
        throw std::runtime_error("cannot send the plug-in's output to /dev/null");
    close(null);
    return kept;
}

} // namespace

int BoxCount() { return s_boxes; }

bool Require(benchmark::State& state, bool ok, const std::string& reason)
{
    if (!ok)
        state.SkipWithError(reason.c_str());
    return ok;
}

bool StartWithProject(benchmark::State& state, PluginHost& host, const std::string& chip, const std::string& project)
{
    host.Finish();
    host.frame.errors = 0;
    const int boxes = s_boxes;
    const bool started = host.Start(chip) == 0;
    const bool opened
        = started && (project.empty() ? host.Table().newProject(0) : host.Table().openProject(project.c_str())) == 0;
    const bool quiet = s_boxes == boxes && host.frame.errors == 0;
    host.frame.logs = 0;
    host.frame.errors = 0;
    return Require(
        state, opened && quiet, "cannot start " + chip + " with " + (project.empty() ? "a new project" : project));
}

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    try {
        SetMessageBoxObserver(CountBox);
        const std::string directory = TQ6_BENCH_PLUGIN_DIR;
        const std::string work = TQ6_BENCH_WORK_DIR;
        std::filesystem::remove_all(work);
        std::filesystem::create_directories(work);
        benchmark::AddCustomContext("plugin_directory", directory);

        PluginHost host(directory);
        FigureRegistry registry;
        BenchSuite suite { host, registry, work, BundledChips(directory), {} };
        for (const std::string& chip : suite.chips) {
            auto document = std::make_unique<BenchDocument>(directory, chip);
            document->UseEveryDevice();
            document->SaveProject(suite.EveryDeviceProject(chip));
            suite.documents[chip] = std::move(document);
        }
        AddStartupBenchmarks(suite);
        AddProjectBenchmarks(suite);
        AddParamBenchmarks(suite);
        AddValidateBenchmarks(suite);
        AddGenerateBenchmarks(suite);
        AddPageBenchmarks(suite);

        const int reportOutput = KeepStandardOutputForTheReport();
        __gnu_cxx::stdio_filebuf<char> reportBuffer(reportOutput, std::ios::out);
        std::ostream report(&reportBuffer);
        // Colours only on a terminal, so that a saved report reads as text.
        FigureReporter reporter(registry,
            isatty(reportOutput) ? benchmark::ConsoleReporter::OO_ColorTabular
                                 : benchmark::ConsoleReporter::OO_Tabular);
        reporter.SetOutputStream(&report);
        benchmark::RunSpecifiedBenchmarks(&reporter);
        benchmark::Shutdown();
        host.Finish();
    } catch (const std::exception& exception) {
        std::fprintf(stderr, "bench: %s\n", exception.what());
        return 1;
    }
    return s_boxes == 0 ? 0 : 1;
}
