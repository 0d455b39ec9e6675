// RunOnSmallFileSystem: runs a test body in a child process that has a file system of the given size of its own at a
// directory: a tmpfs in a mount namespace of the child's, so that nothing outside sees it and it goes with the child.
// Root mounts it directly; another user through a user namespace of its own, where the kernel allows that.
#pragma once

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace SmallFileSystemDetail {

inline bool WriteProcFile(const char* path, const std::string& text)
{
    std::ofstream file(path);
    file << text;
    file.flush();
    return static_cast<bool>(file);
}

// The reason why no file system could be made, or empty when it is mounted.
inline std::string MountOwn(const std::string& directory, std::size_t bytes)
{
    const uid_t user = ::geteuid();
    const gid_t group = ::getegid();
    if (user == 0) {
        if (::unshare(CLONE_NEWNS) != 0)
            return std::string("cannot make a mount namespace: ") + std::strerror(errno);
    } else {
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return std::string("cannot make a user and mount namespace: ") + std::strerror(errno);
        if (!WriteProcFile("/proc/self/setgroups", "deny")
            || !WriteProcFile("/proc/self/uid_map", "0 " + std::to_string(user) + " 1")
            || !WriteProcFile("/proc/self/gid_map", "0 " + std::to_string(group) + " 1"))
            return "cannot map the user into its namespace";
    }
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return std::string("cannot keep the child's mounts to itself: ") + std::strerror(errno);
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
    if (::mount("tq6-test", directory.c_str(), "tmpfs", 0, options.c_str()) != 0)
        return std::string("cannot mount a tmpfs: ") + std::strerror(errno);
    return std::string();
}

} // namespace SmallFileSystemDetail

// The body's exit status (0 for success); empty, with the reason, when no such file system can be made here.
inline std::optional<int> RunOnSmallFileSystem(
    const std::string& directory, std::size_t bytes, const std::function<int()>& body, std::string& reason)
{
    constexpr int kCannotMount = 125;
    int channel[2];
    if (::pipe(channel) != 0) {
        reason = "cannot make a pipe";
        return std::nullopt;
    }
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) {
        reason = "cannot start a child process";
        return std::nullopt;
    }
    if (child == 0) {
        ::close(channel[0]);
        const std::string why = SmallFileSystemDetail::MountOwn(directory, bytes);
        if (!why.empty()) {
            if (::write(channel[1], why.data(), why.size()) < 0)
                ::_exit(kCannotMount);
            ::_exit(kCannotMount);
        }
        ::close(channel[1]);
        ::_exit(body());
    }
    ::close(channel[1]);
    std::string why(512, '\0');
    const ssize_t length = ::read(channel[0], why.data(), why.size());
    ::close(channel[0]);
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        reason = "the child did not exit";
        return std::nullopt;
    }
    if (WEXITSTATUS(status) == kCannotMount) {
        reason = length > 0 ? why.substr(0, static_cast<std::size_t>(length)) : "the child could not mount";
        return std::nullopt;
    }
    return WEXITSTATUS(status);
}

// Fills the file system of the directory with a file of the name until no byte more fits; false when it never
// fills up.
inline bool FillFileSystem(const std::string& file)
{
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return false;
    const std::vector<char> block(4096, 'f');
    bool full = false;
    for (int written = 0; written < 1 << 16 && !full; ++written) {
        const ssize_t count = ::write(descriptor, block.data(), block.size());
        full = count < 0 && errno == ENOSPC;
        if (count < 0 && !full)
            break;
    }
    ::close(descriptor);
    return full;
}
