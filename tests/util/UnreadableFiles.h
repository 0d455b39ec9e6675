// Paths that every reader refuses although they can be opened: a FIFO (opening it waits for a writer), a device
// that never ends, a link to it, and a file one byte beyond the readers' size limit (sparse: it takes no disk).
#pragma once

#include "support/TemporaryDirectory.h"
#include "util/FileContents.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>

struct UnreadableFile {
    const char* name;
    std::string path;
    const char* reason; // as ReadFileContents gives it
};

// Made in the directory; empty when they cannot be made.
inline std::vector<UnreadableFile> MakeUnreadableFiles(const TemporaryDirectory& directory)
{
    const std::string fifo = directory.File("fifo.qpx");
    const std::string link = directory.File("zero-link.qpx");
    const std::string large = directory.File("too-large.qpx");
    std::error_code error;
    std::ofstream(large).put('<');
    std::filesystem::resize_file(large, kReadableFileSizeLimit + 1, error);
    if (error || ::mkfifo(fifo.c_str(), 0600) != 0)
        return {};
    std::filesystem::create_symlink("/dev/zero", link, error);
    if (error)
        return {};
    return {
        { "FIFO", fifo, "not a regular file" },
        { "device", "/dev/zero", "not a regular file" },
        { "link to a device", link, "not a regular file" },
        { "file beyond the size limit", large, "File too large" },
    };
}
