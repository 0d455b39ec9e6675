// MakeDeepDirectory: directories nested below a base until the innermost one's path has a given length, so that a
// test can name a file whose path is as long as the system takes.
#pragma once

#include <algorithm>
#include <climits>
#include <cstddef>
#include <string>

#include <sys/stat.h>

// The longest path that the system takes, without its terminating zero.
constexpr std::size_t kLongestPath = PATH_MAX - 1;

// The innermost directory's path, exactly `length` characters long; empty when it cannot be made.
inline std::string MakeDeepDirectory(const std::string& base, std::size_t length)
{
    constexpr std::size_t kLongestName = 200; // below every file system's limit
    std::string path = base;
    while (path.size() + 1 < length) {
        const std::size_t room = length - path.size() - 1; // for the next name, after its '/'
        // A name that leaves the last one room for a character at least.
        const std::size_t name = room <= kLongestName ? room : std::min(kLongestName, room - 2);
        path += "/" + std::string(name, 'd');
        if (::mkdir(path.c_str(), 0777) != 0)
            return std::string();
    }
    return path.size() == length ? path : std::string();
}
