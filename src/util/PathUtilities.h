// Path texts: the plug-in's own module paths and the splitting and joining of file paths.
// Both '/' and '\' separate components, so that paths written with backslashes work; joins use '/'.
#pragma once

#include "platform/Types.h"

#include <string>
#include <vector>

using PathComponents = std::vector<std::string>;

// The module's full file name; empty when the module is unknown.
std::string GetModulePath(HMODULE module);
// The module's file name up to its last separator (the root "/" for a file in the root directory); the whole
// name when it holds no separator; empty when the module is unknown.
std::string GetModuleDirectory(HMODULE module);

// The path with each '\' written as the '/' it stands for, so that the system can open it.
std::string NormalizeSeparators(std::string path);

// True when the path begins with a separator, so that it keeps a root "/" when its components are joined again.
bool IsAbsolutePath(const std::string& path);

// The pieces between separators, in order; leading, trailing and doubled separators give no piece.
PathComponents SplitPath(const std::string& path);
// The components with one '/' between neighbours; empty for an empty range.
std::string JoinPath(PathComponents::const_iterator first, PathComponents::const_iterator last);

// All components but the last, joined, behind a single "/" when the path begins with a separator; a path
// without components gives that "/" alone or the empty text.
std::string GetParentPath(const std::string& path);
// The text after the last separator; the whole path when there is none.
std::string GetFileName(const std::string& path);
// The text after the last dot of the file name; empty when there is no dot, or the dot is the file name's
// first or last character.
std::string GetFileExtension(const std::string& path);
// The path up to its last dot, searching the whole path; unchanged when there is no dot, or the dot is the
// path's first or last character.
std::string RemoveFileExtension(const std::string& path);

// A path read from a file, which may separate with backslashes, below a directory: the directory, '/' and the
// path's components joined with '/'; the path's components alone when the directory is empty.
std::string JoinRelativePath(const std::string& directory, const std::string& relative);
