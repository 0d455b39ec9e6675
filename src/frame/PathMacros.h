// Path macros: a path's first component may stand for one of the host's directories.
#pragma once

#include <string>

// The host's directories that the macros stand for, as the plug-in object keeps them from start-up.
struct PathMacroDirectories {
    std::string root;
    std::string configuration;
};

// The path with its components joined by '/', its first component replaced when it is exactly "$(TQ6_ROOT)",
// "$(TQ6_CFG)", "$(TQ6_CFG_BLV)" or "$(TQ6_CFG_MRV)" and the directory it stands on is not empty. The
// replacement is inserted as it stands; a path that begins with a separator and keeps its first component
// keeps one "/" as its root. A path without components gives "/" when it begins with a separator, else "".
std::string ExpandPathMacros(const std::string& path, const PathMacroDirectories& directories);
