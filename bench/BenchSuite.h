// BenchSuite: what every group of benchmarks shares (the plug-in host, the linked documents of the bundled
// chips, the work directory) and the functions that register each group's benchmarks and figures.
#pragma once

#include "BenchDocument.h"
#include "FigureRegistry.h"
#include "PluginHost.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

struct BenchSuite {
    PluginHost& host;
    FigureRegistry& registry;
    std::string work; // the directory of the projects and the generated files
    std::vector<std::string> chips;
    // Each chip's document with every device used, whose project is EveryDeviceProject(chip).
    std::map<std::string, std::unique_ptr<BenchDocument>> documents;

    std::string EveryDeviceProject(const std::string& chip) const { return work + "/" + chip + "-every-device.qpx"; }
};

// Starts the plug-in for the chip and opens the project (a new project for an empty path); false, with the
// benchmark skipped with the reason, when an entry fails or the plug-in shows a box or logs an error.
bool StartWithProject(benchmark::State& state, PluginHost& host, const std::string& chip, const std::string& project);
// Skips the benchmark with the reason unless `ok`; returns `ok`.
bool Require(benchmark::State& state, bool ok, const std::string& reason);
// Parses the file into a property tree as the plug-in's reader does, without its checks; throws on an error.
void ParseWithPropertyTree(const std::string& path);
// Parses each of the document's description files so.
void ParseDescriptionFiles(const BenchDocument& document);
// The message boxes the plug-in has shown so far.
int BoxCount();

void AddStartupBenchmarks(BenchSuite& suite);
void AddProjectBenchmarks(BenchSuite& suite);
void AddParamBenchmarks(BenchSuite& suite);
void AddValidateBenchmarks(BenchSuite& suite);
void AddGenerateBenchmarks(BenchSuite& suite);
void AddPageBenchmarks(BenchSuite& suite);
