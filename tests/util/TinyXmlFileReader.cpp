// Loads one file with LoadTinyXmlFile, for a run under a memory checker: the exit status is 0 whether or not
// the file parses, so that only the checker's verdict counts.
#include "util/TinyXmlFile.h"

#include <cstdio>
#include <string>
#include <tinyxml.h>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: tinyxml_file_reader FILE\n");
        return 2;
    }
    TiXmlDocument document;
    std::string error;
    LoadTinyXmlFile(document, argv[1], error);
    return 0;
}
