// Files whose elements nest to a chosen depth, for the readers' nesting limit.
#pragma once

#include "support/TemporaryDirectory.h"

#include <cstddef>
#include <fstream>
#include <string>

// A declaration line, then one start tag "<a>" per line for the given number of levels (the root is level 1,
// on line 2), then the end tags on the last line.
inline std::string NestedXml(std::size_t levels)
{
    std::string text = "<?xml version=\"1.0\"?>\n";
    for (std::size_t level = 0; level < levels; ++level)
        text += "<a>\n";
    for (std::size_t level = 0; level < levels; ++level)
        text += "</a>";
    return text + "\n";
}

// Writes NestedXml of the levels into the directory and returns the file's path.
inline std::string WriteNestedXml(const TemporaryDirectory& directory, std::size_t levels)
{
    std::string path = directory.File("nested-" + std::to_string(levels) + ".xml");
    std::ofstream(path) << NestedXml(levels);
    return path;
}
