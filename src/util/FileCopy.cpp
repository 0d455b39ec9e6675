#include "util/FileCopy.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string Failure(const char* action, const std::string& path)
{
    return std::string("cannot ") + action + " \"" + path + "\": " + std::strerror(errno);
}

// Closes the descriptor on every path; Close reports what a final close says about buffered writes.
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor)
        : m_descriptor(descriptor)
    {
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }

    int Get() const { return m_descriptor; }
    bool IsOpen() const { return m_descriptor >= 0; }

    bool Close()
    {
        int descriptor = m_descriptor;
        m_descriptor = -1;
        return ::close(descriptor) == 0;
    }

private:
    int m_descriptor = -1;
};

// A new file beside the target, created exclusively so that it never overwrites another file.
FileDescriptor CreateTemporary(const std::string& target, std::string& temporary)
{
    constexpr int kAttempts = 100;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        temporary = target + ".tmp" + std::to_string(attempt);
        int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0 || errno != EEXIST)
            return FileDescriptor(descriptor);
    }
    return FileDescriptor(-1);
}

bool WriteAll(int descriptor, const char* data, std::size_t size)
{
    while (size > 0) {
        ssize_t written = ::write(descriptor, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Copies the source's bytes into the open target; false with the error text set.
bool CopyBytes(int source, const std::string& sourcePath, int target, const std::string& targetPath, std::string& error)
{
    std::array<char, 65536> buffer {};
    for (;;) {
        ssize_t count = ::read(source, buffer.data(), buffer.size());
        if (count < 0) {
            if (errno == EINTR)
                continue;
            error = Failure("read", sourcePath);
            return false;
        }
        if (count == 0)
            return true;
        if (!WriteAll(target, buffer.data(), static_cast<std::size_t>(count))) {
            error = Failure("write", targetPath);
            return false;
        }
    }
}

bool ModifiedEarlier(const struct stat& left, const struct stat& right)
{
    if (left.st_mtim.tv_sec != right.st_mtim.tv_sec)
        return left.st_mtim.tv_sec < right.st_mtim.tv_sec;
    return left.st_mtim.tv_nsec < right.st_mtim.tv_nsec;
}

} // namespace

bool CopyFileContents(const std::string& source, const std::string& target, std::string& error)
{
    FileDescriptor input(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
    if (!input.IsOpen()) {
        error = Failure("open", source);
        return false;
    }
    std::string temporary;
    FileDescriptor output = CreateTemporary(target, temporary);
    if (!output.IsOpen()) {
        error = Failure("create", temporary);
        return false;
    }
    bool copied = CopyBytes(input.Get(), source, output.Get(), target, error);
    if (copied && !output.Close()) {
        error = Failure("write", target);
        copied = false;
    }
    if (copied && ::rename(temporary.c_str(), target.c_str()) != 0) {
        error = Failure("replace", target);
        copied = false;
    }
    if (!copied)
        ::unlink(temporary.c_str());
    return copied;
}

bool CopyFileTime(const std::string& target, const std::string& source)
{
    struct stat status { };
    if (::stat(source.c_str(), &status) != 0)
        return false;
    // Nanoseconds, the resolution at which CopyFileIfNewer compares, so the copied times compare equal.
    const struct timespec times[2] = { status.st_atim, status.st_mtim };
    return ::utimensat(AT_FDCWD, target.c_str(), times, 0) == 0;
}

bool CopyFileIfNewer(const std::string& source, const std::string& target, std::string& error)
{
    struct stat sourceStatus { };
    if (::stat(source.c_str(), &sourceStatus) != 0) {
        error = source;
        return false;
    }
    struct stat targetStatus { };
    if (::stat(target.c_str(), &targetStatus) == 0 && !ModifiedEarlier(targetStatus, sourceStatus))
        return true;
    if (!CopyFileContents(source, target, error))
        return false;
    return CopyFileTime(target, source);
}
