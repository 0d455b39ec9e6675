#include "util/FileCopy.h"

#include "util/FileContents.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace {

bool ModifiedEarlier(const struct stat& left, const struct stat& right)
{
    if (left.st_mtim.tv_sec != right.st_mtim.tv_sec)
        return left.st_mtim.tv_sec < right.st_mtim.tv_sec;
    return left.st_mtim.tv_nsec < right.st_mtim.tv_nsec;
}

} // namespace

bool CopyFileContents(const std::string& source, const std::string& target, std::string& error)
{
    std::string contents;
    if (!ReadFileContents(source, contents, error))
        return false;
    const FileReplaceResult result = ReplaceFileContents(target, contents);
    if (!result)
        error = result.message;
    return static_cast<bool>(result);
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
