// The whole of a file read into memory, so that a reader can check the text before it parses it.
#pragma once

#include <string>

// Replaces the text with the file's bytes; false, with the text unchanged, when the file cannot be opened or read
// (a missing or unreadable file, a directory).
bool ReadFileText(const std::string& path, std::string& text);
