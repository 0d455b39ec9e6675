// InjectedFault: while it lives, every file replacement makes its calls through a table in which one step fails at
// its Nth call (counting from 1), or at that call and every one after it; the other calls are the system's. It
// counts the calls of every step too, so that a test can first learn how many there are and then fail each one.
#pragma once

#include "util/FileContents.h"

#include <array>
#include <cassert>
#include <cerrno>
#include <cstddef>

enum class FileStep { Write, Cut, Flush, Stamp, Close, Rename };

constexpr std::array<FileStep, 6> kFileSteps { FileStep::Write, FileStep::Cut, FileStep::Flush, FileStep::Stamp,
    FileStep::Close, FileStep::Rename };

inline const char* FileStepName(FileStep step)
{
    switch (step) {
    case FileStep::Write:
        return "write";
    case FileStep::Cut:
        return "cut";
    case FileStep::Flush:
        return "flush";
    case FileStep::Stamp:
        return "time stamp";
    case FileStep::Close:
        return "close";
    case FileStep::Rename:
        return "rename";
    }
    return "";
}

// What the step's failure says, as the system would: a full disk for a write, an I/O error for a cut, a flush, a
// close (as on a network file system) and a rename, a refusal for the times.
inline int FileStepError(FileStep step)
{
    switch (step) {
    case FileStep::Write:
        return ENOSPC;
    case FileStep::Stamp:
        return EPERM;
    default:
        return EIO;
    }
}

class InjectedFault {
public:
    enum class Extent { Once, Onward };

    // A write puts at most this many bytes, so that every file takes several writes and a failing one leaves some.
    static constexpr std::size_t kWriteChunk = 16;

    // Counts only: no call fails.
    InjectedFault()
        : InjectedFault(FileStep::Write, 0)
    {
    }
    InjectedFault(FileStep step, int call, Extent extent = Extent::Once)
        : m_previous(ReplacementCalls())
    {
        assert(!s_active);
        s_active = true;
        s_system = m_previous;
        s_step = step;
        s_call = call;
        s_extent = extent;
        s_calls = {};
        s_failures = 0;
        FileSystemCalls& calls = ReplacementCalls();
        calls.write = [](int descriptor, const void* data, size_t size) -> ssize_t {
            return Fails(FileStep::Write) ? -1
                                          : s_system.write(descriptor, data, size < kWriteChunk ? size : kWriteChunk);
        };
        calls.cut = [](int descriptor, std::int64_t length) {
            return Fails(FileStep::Cut) ? -1 : s_system.cut(descriptor, length);
        };
        calls.fsync = [](int descriptor) { return Fails(FileStep::Flush) ? -1 : s_system.fsync(descriptor); };
        calls.setTimes = [](int descriptor, const FileTimes& times) {
            return Fails(FileStep::Stamp) ? -1 : s_system.setTimes(descriptor, times);
        };
        calls.close = [](int descriptor) {
            const int closed = s_system.close(descriptor); // Linux releases the descriptor whatever close says
            return Fails(FileStep::Close) ? -1 : closed;
        };
        calls.rename
            = [](const char* from, const char* to) { return Fails(FileStep::Rename) ? -1 : s_system.rename(from, to); };
    }
    InjectedFault(const InjectedFault&) = delete;
    InjectedFault& operator=(const InjectedFault&) = delete;
    ~InjectedFault()
    {
        ReplacementCalls() = m_previous;
        s_active = false;
    }

    int Calls(FileStep step) const { return s_calls[static_cast<std::size_t>(step)]; }
    int Failures() const { return s_failures; }

private:
    static bool Fails(FileStep step)
    {
        const int call = ++s_calls[static_cast<std::size_t>(step)];
        if (step != s_step || s_call == 0 || call < s_call || (s_extent == Extent::Once && call > s_call))
            return false;
        ++s_failures;
        errno = FileStepError(step);
        return true;
    }

    FileSystemCalls m_previous;

    static inline bool s_active = false;
    static inline FileSystemCalls s_system;
    static inline FileStep s_step = FileStep::Write;
    static inline int s_call = 0;
    static inline Extent s_extent = Extent::Once;
    static inline std::array<int, kFileSteps.size()> s_calls {};
    static inline int s_failures = 0;
};
