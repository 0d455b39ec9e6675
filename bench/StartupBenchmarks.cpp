// Start-up and a new project, against parsing the same files with the same XML libraries and making the same
// pages' controls with the state a new project gives them, and nothing else.
#include "BenchSuite.h"
#include "PageCopies.h"

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>
#include <tinyxml.h>

namespace {

void ParseTinyXml(const std::string& path)
{
    TiXmlDocument document(path);
    if (!document.LoadFile())
        throw std::runtime_error("cannot parse " + path);
    benchmark::DoNotOptimize(document);
}

} // namespace

void ParseWithPropertyTree(const std::string& path)
{
    namespace xml = boost::property_tree::xml_parser;
    boost::property_tree::ptree tree;
    xml::read_xml(path, tree, xml::no_comments | xml::trim_whitespace);
    benchmark::DoNotOptimize(tree);
}

void ParseDescriptionFiles(const BenchDocument& document)
{
    for (const std::string& file : document.DescriptionFiles())
        ParseWithPropertyTree(file);
}

void AddStartupBenchmarks(BenchSuite& suite)
{
    for (const std::string& chip : suite.chips) {
        const std::string name = "startup_new/" + chip;
        PluginHost& host = suite.host;
        suite.registry.Add(name, [&host, chip](benchmark::State& state) {
            host.Finish();
            const int boxes = BoxCount();
            for (auto _ : state) {
                const int started = host.Start(chip);
                const int created = host.Table().newProject(0);
                state.PauseTiming();
                host.Finish();
                const bool ok = Require(
                    state, started == 0 && created == 0 && BoxCount() == boxes, "start-up or the new project failed");
                state.ResumeTiming();
                if (!ok)
                    break;
            }
        });
        const BenchDocument& document = *suite.documents.at(chip);
        const std::string pluginFile = host.PluginFile();
        const std::string chipFile = host.ConfigDirectory() + "/STM32F7/STM32F7Chips.xml";
        // A new project makes every page with its controls and loads them, as the floor's copies are made.
        suite.registry.Add(name + "/floor", [&host, &document, chip, pluginFile, chipFile](benchmark::State& state) {
            if (!StartWithProject(state, host, chip, std::string()))
                return;
            PageCopies pages(host);
            host.Finish();
            state.counters["controls"] = static_cast<double>(pages.Count());
            for (auto _ : state) {
                state.PauseTiming(); // as finishing the plug-in is not in the figure
                pages.Destroy();
                state.ResumeTiming();
                ParseTinyXml(pluginFile);
                ParseTinyXml(chipFile);
                ParseDescriptionFiles(document);
                pages.Make();
            }
        });
        suite.registry.AddFigure(name, name + "/floor");
    }
}
