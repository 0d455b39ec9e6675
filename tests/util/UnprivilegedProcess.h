// RunUnprivileged: runs a test body in a child process for which file permissions hold. Root passes every
// permission check, so as root the child becomes the user "nobody" first; any other user runs it as itself.
#pragma once

#include <cstdio>
#include <functional>
#include <optional>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

constexpr uid_t kNobody = 65534;

// The body's exit status (0 for success); empty when the child could not give up root or did not exit.
inline std::optional<int> RunUnprivileged(const std::function<int()>& body)
{
    constexpr int kCannotDrop = 125;
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0)
        return std::nullopt;
    if (child == 0) {
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
            ::_exit(kCannotDrop);
        ::_exit(body());
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == kCannotDrop)
        return std::nullopt;
    return WEXITSTATUS(status);
}
