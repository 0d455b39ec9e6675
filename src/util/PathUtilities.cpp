#include "util/PathUtilities.h"

#include <algorithm>

#include "platform/Module.h"

namespace {

constexpr const char* kSeparators = "/\\";
constexpr char kJoinSeparator = '/';

// Windows caps module names at a few hundred characters; here a name may be longer than any first guess.
constexpr DWORD kFirstModuleNameSize = 1024;
constexpr DWORD kLongestModuleName = 65536;

} // namespace

std::string GetModulePath(HMODULE module)
{
    for (DWORD size = kFirstModuleNameSize; size <= kLongestModuleName; size *= 2) {
        std::string buffer(size, '\0');
        DWORD length = GetModuleFileName(module, buffer.data(), size);
        if (length < size - 1) { // not cut at the buffer's end
            buffer.resize(length);
            return buffer;
        }
    }
    return {};
}

std::string GetModuleDirectory(HMODULE module)
{
    std::string path = GetModulePath(module);
    std::size_t separator = path.find_last_of(kSeparators);
    if (separator == std::string::npos)
        return path;
    return path.substr(0, separator == 0 ? 1 : separator);
}

std::string NormalizeSeparators(std::string path)
{
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

bool IsAbsolutePath(const std::string& path) { return !path.empty() && (path.front() == '/' || path.front() == '\\'); }

PathComponents SplitPath(const std::string& path)
{
    PathComponents components;
    std::size_t start = 0;
    while (start < path.size()) {
        std::size_t end = path.find_first_of(kSeparators, start);
        if (end == std::string::npos)
            end = path.size();
        if (end > start)
            components.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return components;
}

std::string JoinPath(PathComponents::const_iterator first, PathComponents::const_iterator last)
{
    std::string path;
    for (auto component = first; component != last; ++component) {
        if (component != first)
            path += kJoinSeparator;
        path += *component;
    }
    return path;
}

std::string GetParentPath(const std::string& path)
{
    std::string parent;
    if (IsAbsolutePath(path))
        parent += kJoinSeparator;
    PathComponents components = SplitPath(path);
    if (!components.empty())
        parent += JoinPath(components.begin(), components.end() - 1);
    return parent;
}

std::string GetFileName(const std::string& path)
{
    std::size_t separator = path.find_last_of(kSeparators);
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

std::string GetFileExtension(const std::string& path)
{
    std::string name = GetFileName(path);
    std::size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0 || dot == name.size() - 1)
        return {};
    return name.substr(dot + 1);
}

std::string RemoveFileExtension(const std::string& path)
{
    std::size_t dot = path.rfind('.');
    if (dot == std::string::npos || dot == 0 || dot == path.size() - 1)
        return path;
    return path.substr(0, dot);
}

std::string JoinRelativePath(const std::string& directory, const std::string& relative)
{
    PathComponents components = SplitPath(relative);
    std::string joined = JoinPath(components.begin(), components.end());
    return directory.empty() ? joined : directory + "/" + joined;
}
