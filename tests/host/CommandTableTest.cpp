#include "host/CommandRunner.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::set<std::string> TableSynopses()
{
    std::set<std::string> synopses;
    for (const CommandRunner::Command& command : CommandRunner::Commands())
        synopses.insert(command.Synopsis());
    return synopses;
}

std::vector<std::string> Lines(const std::string& text)
{
    std::istringstream stream(text);
    std::vector<std::string> lines;
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

std::string Help()
{
    std::string output;
    FILE* pipe = ::popen("'" TQ6_BIN_DIR "/tq6host' --help", "r");
    if (!pipe)
        return output;
    char buffer[4096];
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        output.append(buffer, read);
    EXPECT_EQ(::pclose(pipe), 0);
    return output;
}

// The first cells of the README's command tables (those whose header begins "| command |"): each text in
// backticks there, with its escaped bars read as bars.
std::set<std::string> ReadmeSynopses()
{
    std::ifstream file(TQ6_HOST_README);
    std::stringstream text;
    text << file.rdbuf();
    std::set<std::string> synopses;
    bool inTable = false;
    for (const std::string& line : Lines(text.str())) {
        if (line.rfind("| command |", 0) == 0) {
            inTable = true;
            continue;
        }
        if (line.rfind("|", 0) != 0) {
            inTable = false;
            continue;
        }
        if (!inTable || line.rfind("|---", 0) == 0)
            continue;
        std::string cell;
        for (std::size_t i = 1; i < line.size() && line[i] != '|'; ++i) {
            if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == '|')
                ++i;
            cell += line[i];
        }
        for (std::size_t open = cell.find('`'); open != std::string::npos; open = cell.find('`', open)) {
            const std::size_t close = cell.find('`', open + 1);
            synopses.insert(cell.substr(open + 1, close - open - 1));
            open = close + 1;
        }
    }
    return synopses;
}

TEST(CommandTable, HelpListsEveryCommandAndNothingElse)
{
    std::set<std::string> listed;
    for (const std::string& line : Lines(Help())) {
        // A command's line: two blanks, its synopsis, two or more blanks and its help.
        if (line.size() > 2 && line.compare(0, 2, "  ") == 0 && std::islower(static_cast<unsigned char>(line[2]))) {
            const std::size_t end = line.find("  ", 2);
            ASSERT_NE(end, std::string::npos) << line;
            listed.insert(line.substr(2, end - 2));
        }
    }
    EXPECT_EQ(listed, TableSynopses());
}

TEST(CommandTable, ReadmeListsEveryCommandAndNothingElse)
{
    const std::set<std::string> readme = ReadmeSynopses();
    ASSERT_FALSE(readme.empty()) << "no command table in " << TQ6_HOST_README;
    EXPECT_EQ(readme, TableSynopses());
}

TEST(CommandTable, EveryCommandHasOneRow)
{
    std::set<std::string> names;
    for (const CommandRunner::Command& command : CommandRunner::Commands()) {
        SCOPED_TRACE(command.name);
        EXPECT_TRUE(names.insert(command.name).second);
        EXPECT_NE(command.handler, nullptr);
        EXPECT_STRNE(command.help, "");
    }
}

} // namespace
