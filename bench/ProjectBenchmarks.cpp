// Saving and opening a project with every device used, against writing and parsing the same XML alone (the
// written XML kept as safe as the save keeps it, the opened project's pages made as copies of their controls).
#include "BenchSuite.h"
#include "PageCopies.h"

#include "util/FileContents.h"

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include <sstream>

namespace {

namespace xml = boost::property_tree::xml_parser;

} // namespace

void AddProjectBenchmarks(BenchSuite& suite)
{
    PluginHost& host = suite.host;
    for (const std::string& chip : suite.chips) {
        const std::string project = suite.EveryDeviceProject(chip);
        const std::string saved = suite.work + "/" + chip + "-saved.qpx";

        // As tq6host saves: the host's part first, then the plug-in adds its own to that file.
        suite.registry.Add("save/" + chip, [&host, chip, project, saved](benchmark::State& state) {
            if (!StartWithProject(state, host, chip, project))
                return;
            for (auto _ : state) {
                state.PauseTiming();
                WriteHostPart(saved);
                state.ResumeTiming();
                if (!Require(state, host.Table().saveProject(saved.c_str()) == 1, "the save failed"))
                    break;
            }
        });
        // The same file read, its CPU part added and written with the writer's settings, through the replacement
        // that the save writes through: a new file beside it, flushed, renamed over it, the directory flushed.
        suite.registry.Add("save/" + chip + "/floor", [project, saved](benchmark::State& state) {
            boost::property_tree::ptree full;
            xml::read_xml(project, full, xml::no_comments | xml::trim_whitespace);
            const boost::property_tree::ptree cpu = full.get_child("Tq6Project.CPU");
            const auto settings = xml::xml_writer_make_settings<std::string>(' ', 2, "utf-8");
            for (auto _ : state) {
                state.PauseTiming();
                WriteHostPart(saved);
                state.ResumeTiming();
                boost::property_tree::ptree tree;
                xml::read_xml(saved, tree, xml::no_comments | xml::trim_whitespace);
                tree.get_child("Tq6Project").add_child("CPU", cpu);
                std::ostringstream text;
                xml::write_xml(text, tree, settings);
                if (!Require(
                        state, static_cast<bool>(ReplaceFileContents(saved, text.str())), "the floor's write failed"))
                    break;
            }
        });
        suite.registry.AddFigure("save/" + chip, "save/" + chip + "/floor");

        // Opening reads the chip's description anew, then the project.
        suite.registry.Add("open/" + chip, [&host, chip, project](benchmark::State& state) {
            if (!StartWithProject(state, host, chip, project))
                return;
            const int boxes = BoxCount();
            for (auto _ : state) {
                if (!Require(state, host.Table().openProject(project.c_str()) == 0 && BoxCount() == boxes,
                        "the open failed"))
                    break;
            }
        });
        // Opening destroys the pages and makes them anew for the project, as the floor's copies are.
        const BenchDocument& document = *suite.documents.at(chip);
        suite.registry.Add("open/" + chip + "/floor", [&host, &document, chip, project](benchmark::State& state) {
            if (!StartWithProject(state, host, chip, project))
                return;
            PageCopies pages(host);
            host.Finish();
            state.counters["controls"] = static_cast<double>(pages.Count());
            for (auto _ : state) {
                pages.Destroy();
                ParseDescriptionFiles(document);
                ParseWithPropertyTree(project);
                pages.Make();
            }
        });
        suite.registry.AddFigure("open/" + chip, "open/" + chip + "/floor");
    }
}
