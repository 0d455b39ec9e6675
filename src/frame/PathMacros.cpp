#include "frame/PathMacros.h"

#include "util/PathUtilities.h"

#include <optional>

namespace {

// What the macro stands for; nothing when the text is no macro or the replacement is empty (the host
// gave no directory for a macro that adds no subdirectory).
std::optional<std::string> Replacement(const std::string& component, const PathMacroDirectories& directories)
{
    const struct {
        const char* macro;
        const std::string& directory;
        const char* subdirectory;
    } macros[] = {
        { "$(TQ6_ROOT)", directories.root, "" },
        { "$(TQ6_CFG)", directories.configuration, "" },
        { "$(TQ6_CFG_BLV)", directories.configuration, "/Balvony" },
        { "$(TQ6_CFG_MRV)", directories.configuration, "/Morvanel" },
    };
    for (const auto& macro : macros) {
        if (component == macro.macro) {
            std::string replacement = macro.directory + macro.subdirectory;
            if (replacement.empty())
                return std::nullopt;
            return replacement;
        }
    }
    return std::nullopt;
}

} // namespace

std::string ExpandPathMacros(const std::string& path, const PathMacroDirectories& directories)
{
    PathComponents components = SplitPath(path);
    // Joining drops every separator before the first component; an absolute path keeps its root instead.
    std::string root = IsAbsolutePath(path) ? "/" : "";
    if (components.empty())
        return root;
    if (std::optional<std::string> replacement = Replacement(components.front(), directories))
        components.front() = *replacement; // the directory brings its own root, or none
    else
        components.front() = root + components.front();
    return JoinPath(components.begin(), components.end());
}
