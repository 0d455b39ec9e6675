#include "util/FileContents.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

using Status = FileReplaceResult::Status;

std::string Failure(const char* action, const std::string& path, int error = errno)
{
    return std::string("cannot ") + action + " \"" + path + "\": " + std::strerror(error);
}

// Closes the descriptor on every path; Close reports what the final close says about buffered writes.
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

    // The descriptor is released whatever close answers, as Linux does.
    bool Close(const FileSystemCalls& calls)
    {
        const int descriptor = m_descriptor;
        m_descriptor = -1;
        return calls.close(descriptor) == 0;
    }

private:
    int m_descriptor = -1;
};

std::string ParentOf(const std::string& path) // with its trailing '/'; empty for a bare name
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string NameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// Follows the chain of symbolic links to the file that the path names in the end, which need not exist yet.
bool ResolveLinks(const std::string& path, std::string& resolved, std::string& error)
{
    constexpr int kMaximumLinks = 40; // the kernel's own limit
    resolved = path;
    for (int link = 0; link <= kMaximumLinks; ++link) {
        struct stat status { };
        if (::lstat(resolved.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            return true;
        std::string target(256, '\0');
        for (;;) {
            const ssize_t length = ::readlink(resolved.c_str(), target.data(), target.size());
            if (length < 0) {
                error = Failure("read the link", resolved);
                return false;
            }
            if (static_cast<std::size_t>(length) < target.size()) {
                target.resize(static_cast<std::size_t>(length));
                break;
            }
            target.resize(target.size() * 2); // the link's text may have been cut
        }
        resolved = target[0] == '/' ? target : ParentOf(resolved) + target;
    }
    error = Failure("follow the links of", path, ELOOP);
    return false;
}

// Every byte up to the end of the file, or false: the read failed, or (EFBIG) the file goes on past the limit.
bool ReadAll(int descriptor, std::string& contents, std::uint64_t limit = UINT64_MAX)
{
    std::array<char, 65536> buffer {};
    contents.clear();
    for (;;) {
        const ssize_t count = ::read(descriptor, buffer.data(), buffer.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return count == 0;
        if (static_cast<std::uint64_t>(count) > limit - contents.size()) {
            errno = EFBIG;
            return false;
        }
        contents.append(buffer.data(), static_cast<std::size_t>(count));
    }
}

// False, with the reason in the error text, for anything but a regular file within the limit.
bool IsReadable(const std::string& path, const struct stat& status, std::string& error)
{
    const char* reason = nullptr;
    if (S_ISDIR(status.st_mode))
        reason = std::strerror(EISDIR);
    else if (!S_ISREG(status.st_mode))
        reason = "not a regular file"; // a FIFO, a socket or a device: reading it may block or never end
    else if (static_cast<std::uint64_t>(status.st_size) > kReadableFileSizeLimit)
        reason = std::strerror(EFBIG);
    if (reason)
        error = std::string("cannot read \"") + path + "\": " + reason;
    return !reason;
}

bool WriteAll(const FileSystemCalls& calls, int descriptor, std::string_view data)
{
    while (!data.empty()) {
        const ssize_t written = calls.write(descriptor, data.data(), data.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

FileTime TimeOf(const struct timespec& time) { return { time.tv_sec, time.tv_nsec }; }

struct timespec SystemTime(const FileTime& time)
{
    struct timespec value { };
    value.tv_sec = static_cast<time_t>(time.seconds);
    value.tv_nsec = static_cast<long>(time.nanoseconds);
    return value;
}

// Gives the open file the times, when there are any; false when they cannot be set.
bool Stamp(const FileSystemCalls& calls, int descriptor, const std::optional<FileTimes>& times)
{
    if (!times)
        return true;
    return calls.setTimes(descriptor, *times) == 0;
}

// Writes the data over the whole file from its start, cuts the file to the data's length and gives it the times;
// the failed step.
const char* WriteOver(
    const FileSystemCalls& calls, int descriptor, std::string_view data, const std::optional<FileTimes>& times)
{
    if (::lseek(descriptor, 0, SEEK_SET) != 0 || !WriteAll(calls, descriptor, data))
        return "write";
    if (calls.cut(descriptor, static_cast<std::int64_t>(data.size())) != 0)
        return "cut";
    if (!Stamp(calls, descriptor, times))
        return "set the times of";
    if (calls.fsync(descriptor) != 0)
        return "flush";
    return nullptr;
}

// The name of a new file beside the target: a tag of the attempt before the target's last `kept` characters, or,
// shortened, in the place of as many characters before them, so that the name is as long as the target's; empty when
// the name has no room for the tag.
std::string NameBeside(const std::string& target, std::size_t kept, int attempt, bool shortened)
{
    const std::string tag = "~" + std::to_string(attempt);
    const std::size_t nameStart = target.rfind('/') + 1; // 0 when there is no '/'
    const std::size_t keptStart = target.size() - std::min(kept, target.size() - nameStart);
    if (shortened && keptStart - nameStart < tag.size())
        return std::string();
    const std::size_t tagStart = shortened ? keptStart - tag.size() : keptStart;
    return target.substr(0, tagStart) + tag + target.substr(keptStart);
}

// A new file beside the target, created exclusively so that it never overwrites another file; its descriptor, or -1
// with errno set.
int CreateBeside(const std::string& target, std::size_t kept, mode_t mode, std::string& created)
{
    constexpr int kAttempts = 100;
    bool shortened = false;
    for (int attempt = 0; attempt < kAttempts;) {
        created = NameBeside(target, kept, attempt, shortened);
        if (created.empty()) {
            errno = ENAMETOOLONG;
            return -1;
        }
        if (created != target) { // a shortened name can be the target's own
            const int descriptor = ::open(created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
            if (descriptor >= 0)
                return descriptor;
            if (errno == ENAMETOOLONG && !shortened) {
                shortened = true; // the same attempt again, as long as the target's name
                continue;
            }
            if (errno != EEXIST)
                return -1;
        }
        ++attempt;
    }
    errno = EEXIST;
    return -1;
}

// Gives the new file the old one's owner, group and mode; false when that is not permitted.
bool TakeOwnerAndMode(int descriptor, const struct stat& old)
{
    struct stat fresh { };
    if (::fstat(descriptor, &fresh) != 0)
        return false;
    if ((fresh.st_uid != old.st_uid || fresh.st_gid != old.st_gid) && ::fchown(descriptor, old.st_uid, old.st_gid) != 0)
        return false;
    return ::fchmod(descriptor, old.st_mode & 07777) == 0; // after fchown, which clears the set-id bits
}

// The rename is made; a directory that cannot be flushed does not undo it.
void SyncDirectory(const FileSystemCalls& calls, const std::string& file)
{
    const std::string parent = ParentOf(file);
    FileDescriptor directory(::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.IsOpen())
        calls.fsync(directory.Get());
}

constexpr const char* kRenameStep = "replace";

// Flushes and closes the new file, renames it over the real one and flushes the directory; the failed step, with
// errno set, or null. The new file stays where a step fails.
const char* PutInPlace(
    const FileSystemCalls& calls, FileDescriptor& file, const std::string& fresh, const std::string& real)
{
    if (calls.fsync(file.Get()) != 0)
        return "flush";
    if (!file.Close(calls))
        return "close";
    if (calls.rename(fresh.c_str(), real.c_str()) != 0)
        return kRenameStep;
    SyncDirectory(calls, real);
    return nullptr;
}

// A rename that fails because the real file is a mount point, of which only the contents can change.
bool IsMountPoint(const char* failed, int error) { return failed == kRenameStep && error == EBUSY; }

// What the path leads to in the end, and its status when it exists.
struct Target {
    std::string real;
    bool exists = false;
    struct stat status { };
};

// Follows the path to its target; why the target may not be replaced (CheckFileReplaceable), or Replaced.
FileReplaceResult Examine(const std::string& path, Target& target)
{
    std::string error;
    if (!ResolveLinks(path, target.real, error))
        return { Status::CannotOpen, error };
    target.exists = ::lstat(target.real.c_str(), &target.status) == 0;
    if (!target.exists)
        return {};
    if (!S_ISREG(target.status.st_mode))
        return { Status::CannotOpen, Failure("write", target.real, S_ISDIR(target.status.st_mode) ? EISDIR : EINVAL) };
    if ((target.status.st_mode & 0222) == 0) // read-only for everyone, root too
        return { Status::CannotOpen, Failure("write", target.real, EACCES) };
    if (::faccessat(AT_FDCWD, target.real.c_str(), W_OK, AT_EACCESS) != 0)
        return { Status::CannotOpen, Failure("write", target.real) };
    return {};
}

// False when the file is to be written in place instead; the result otherwise.
bool ReplaceThroughTemporary(const std::string& real, const struct stat* old, std::string_view contents,
    const std::optional<FileTimes>& times, const FileSystemCalls& calls, FileReplaceResult& result)
{
    std::string temporary;
    // An existing file's contents are not shown to others under the umask's mode while they are written.
    int descriptor = CreateBeside(real, 0, old ? 0600 : 0666, temporary);
    if (descriptor < 0 && !old && errno == ENAMETOOLONG) {
        temporary = real; // no name beside it is short enough: the new file is made under its own, removed on failure
        descriptor = ::open(real.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    }
    FileDescriptor output(descriptor);
    if (!output.IsOpen()) {
        if (old)
            return false; // the directory takes no new file, but the file itself may still be written
        result = { Status::CannotOpen, Failure("create", real) };
        return true;
    }
    if (old && !TakeOwnerAndMode(output.Get(), *old)) {
        ::unlink(temporary.c_str());
        return false; // only the file itself keeps its owner
    }
    const char* failed = nullptr;
    if (!WriteAll(calls, output.Get(), contents))
        failed = "write";
    else if (!Stamp(calls, output.Get(), times))
        failed = "set the times of";
    else
        failed = PutInPlace(calls, output, temporary, real);
    if (failed) {
        const int error = errno;
        ::unlink(temporary.c_str());
        if (old && IsMountPoint(failed, error))
            return false;
        result = { Status::WriteError, Failure(failed, real, error) };
        return true;
    }
    result = {};
    return true;
}

// Whether the two paths name entries of one directory.
bool InSameDirectory(const std::string& left, const std::string& right)
{
    struct stat leftStatus { };
    struct stat rightStatus { };
    const std::string leftParent = ParentOf(left);
    const std::string rightParent = ParentOf(right);
    return ::stat(leftParent.empty() ? "." : leftParent.c_str(), &leftStatus) == 0
        && ::stat(rightParent.empty() ? "." : rightParent.c_str(), &rightStatus) == 0
        && leftStatus.st_dev == rightStatus.st_dev && leftStatus.st_ino == rightStatus.st_ino;
}

// Renames the replacement over the real file where that keeps what the file has; false when it cannot, the
// replacement then being there still, and the result otherwise, the replacement gone.
bool RenameOver(
    const FileSystemCalls& calls, const Target& target, const std::string& replacement, FileReplaceResult& result)
{
    if ((target.exists && target.status.st_nlink > 1) || !InSameDirectory(replacement, target.real))
        return false;
    FileDescriptor file(::open(replacement.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.IsOpen() || (target.exists && !TakeOwnerAndMode(file.Get(), target.status)))
        return false;
    const char* failed = PutInPlace(calls, file, replacement, target.real);
    if (failed && IsMountPoint(failed, errno))
        return false;
    result = failed ? FileReplaceResult { Status::WriteError, Failure(failed, target.real) } : FileReplaceResult {};
    if (failed)
        ::unlink(replacement.c_str());
    return true;
}

std::string BackupDirectory()
{
    const char* directory = std::getenv("TMPDIR");
    return directory && *directory ? directory : "/tmp";
}

// A complete copy of the old contents, on disk, in the temporary directory; its path, or empty.
std::string WriteBackup(const FileSystemCalls& calls, const std::string& real, std::string_view old, std::string& error)
{
    constexpr std::size_t kNameLength = 64; // room for the suffix within any file-name limit
    constexpr const char* kSuffix = ".bak";
    std::string backup = BackupDirectory() + "/" + NameOf(real).substr(0, kNameLength) + ".XXXXXX" + kSuffix;
    FileDescriptor file(::mkostemps(backup.data(), static_cast<int>(std::strlen(kSuffix)), O_CLOEXEC));
    if (!file.IsOpen()) {
        error = Failure("keep a copy of", real) + " in \"" + BackupDirectory() + "\"";
        return std::string();
    }
    if (!WriteAll(calls, file.Get(), old) || calls.fsync(file.Get()) != 0 || !file.Close(calls)) {
        error = Failure("keep a copy of", real) + " in \"" + backup + "\"";
        ::unlink(backup.c_str());
        return std::string();
    }
    return backup;
}

FileReplaceResult ReplaceInPlace(const std::string& real, std::string_view contents,
    const std::optional<FileTimes>& times, const FileSystemCalls& calls)
{
    FileDescriptor file(::open(real.c_str(), O_RDWR | O_CLOEXEC));
    if (!file.IsOpen())
        return { Status::CannotOpen, Failure("open", real) };
    struct stat status { };
    std::string old;
    if (::fstat(file.Get(), &status) != 0 || !ReadAll(file.Get(), old))
        return { Status::WriteError, Failure("read", real) };
    // Written back with the old contents, so that a copy made only when newer is not taken as done.
    const FileTimes oldTimes { TimeOf(status.st_atim), TimeOf(status.st_mtim) };
    // A file of another owner takes new bytes but not new times: refused before a byte changes, the old file
    // keeps its times too, and every later copy tries again instead of taking the written-back file as newer.
    if (times && !Stamp(calls, file.Get(), oldTimes))
        return { Status::WriteError, Failure("set the times of", real) };
    std::string error;
    const std::string backup = WriteBackup(calls, real, old, error);
    if (backup.empty())
        return { Status::WriteError, error };

    const char* failed = WriteOver(calls, file.Get(), contents, times);
    if (!failed && !file.Close(calls))
        failed = "close";
    if (!failed) {
        ::unlink(backup.c_str());
        return {};
    }
    std::string message = Failure(failed, real); // before the restore's calls change errno
    FileDescriptor again(file.IsOpen() ? -1 : ::open(real.c_str(), O_WRONLY | O_CLOEXEC));
    FileDescriptor& restore = file.IsOpen() ? file : again;
    bool restored = restore.IsOpen() && !WriteOver(calls, restore.Get(), old, std::nullopt);
    if (restored)
        Stamp(calls, restore.Get(), oldTimes); // the old contents are back even when their times cannot be
    if (restored && restore.Close(calls))
        ::unlink(backup.c_str());
    else
        message += "; the old contents are kept in \"" + backup + "\"";
    return { Status::WriteError, message };
}

} // namespace

bool ReadFileContents(const std::string& path, std::string& contents, std::string& error)
{
    // Refused before it is opened, as opening a FIFO waits for a writer and opening a device may act on it.
    struct stat status { };
    if (::stat(path.c_str(), &status) != 0) {
        error = Failure("open", path);
        return false;
    }
    if (!IsReadable(path, status, error))
        return false;
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!file.IsOpen()) {
        error = Failure("open", path);
        return false;
    }
    // Checked again on what was opened, which another process may have put at the path meanwhile.
    if (::fstat(file.Get(), &status) != 0) {
        error = Failure("read", path);
        return false;
    }
    if (!IsReadable(path, status, error))
        return false;
    std::string read;
    if (!ReadAll(file.Get(), read, kReadableFileSizeLimit)) { // a read error, or a file that grew past the limit
        error = Failure("read", path);
        return false;
    }
    contents.swap(read);
    return true;
}

int SetFileTimes(int descriptor, const FileTimes& times)
{
    const struct timespec values[2] = { SystemTime(times.access), SystemTime(times.modification) };
    return ::futimens(descriptor, values);
}

int CutFile(int descriptor, std::int64_t length) { return ::ftruncate(descriptor, static_cast<off_t>(length)); }

std::optional<FileTimes> FileTimesOf(const std::string& path)
{
    struct stat status { };
    if (::stat(path.c_str(), &status) != 0)
        return std::nullopt;
    return FileTimes { TimeOf(status.st_atim), TimeOf(status.st_mtim) };
}

FileSystemCalls& ReplacementCalls()
{
    static FileSystemCalls calls;
    return calls;
}

FileReplaceResult CheckFileReplaceable(const std::string& path)
{
    Target target;
    return Examine(path, target);
}

FileReplaceResult ReplaceFileContents(
    const std::string& path, std::string_view contents, const std::optional<FileTimes>& times)
{
    const FileSystemCalls calls = ReplacementCalls(); // one table for the whole replacement
    Target target;
    if (FileReplaceResult refused = Examine(path, target); !refused)
        return refused;
    if (target.exists && target.status.st_nlink > 1)
        return ReplaceInPlace(target.real, contents, times, calls); // a new file would cut the other names off
    FileReplaceResult result;
    if (ReplaceThroughTemporary(target.real, target.exists ? &target.status : nullptr, contents, times, calls, result))
        return result;
    return ReplaceInPlace(target.real, contents, times, calls);
}

bool CreateFileBeside(const std::string& target, std::size_t keptLength, std::string_view contents,
    std::string& created, std::string& error)
{
    const FileSystemCalls calls = ReplacementCalls();
    struct stat status { };
    const bool exists = ::stat(target.c_str(), &status) == 0;
    FileDescriptor file(CreateBeside(target, keptLength, exists ? 0600 : 0666, created));
    if (!file.IsOpen()) {
        error = Failure("create a temporary file beside", target);
        return false;
    }
    if (!WriteAll(calls, file.Get(), contents) || !file.Close(calls)) {
        error = Failure("write", created);
        ::unlink(created.c_str());
        return false;
    }
    return true;
}

FileReplaceResult MoveFileContents(const std::string& path, const std::string& replacement)
{
    const FileSystemCalls calls = ReplacementCalls();
    Target target;
    FileReplaceResult result = Examine(path, target);
    if (!result) {
        ::unlink(replacement.c_str());
        return result;
    }
    if (RenameOver(calls, target, replacement, result))
        return result;
    std::string contents;
    std::string error;
    const bool read = ReadFileContents(replacement, contents, error);
    ::unlink(replacement.c_str());
    if (!read)
        return { Status::WriteError, error };
    return ReplaceFileContents(path, contents);
}
