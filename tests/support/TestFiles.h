// Files as the tests write them, read them back byte for byte and count them.
#pragma once

#include <cstddef>
#include <string>

// The file's bytes; empty when it cannot be read.
std::string ReadWholeFile(const std::string& path);
// Creates or replaces the file with the bytes; a file that cannot be written is left as it is.
void WriteWholeFile(const std::string& path, const std::string& contents);
// The number of entries in the directory; throws std::filesystem::filesystem_error when it cannot be read.
std::size_t EntryCount(const std::string& directory);
