#include "util/FileCopy.h"

#include "util/FileContents.h"

#include <sys/stat.h>

namespace {

bool ModifiedEarlier(const struct stat& left, const struct stat& right)
{
    if (left.st_mtim.tv_sec != right.st_mtim.tv_sec)
        return left.st_mtim.tv_sec < right.st_mtim.tv_sec;
    return left.st_mtim.tv_nsec < right.st_mtim.tv_nsec;
}

} // namespace

bool CopyFileWithTimes(const std::string& source, const std::string& target, std::string& error)
{
    std::string contents;
    if (!ReadFileContents(source, contents, error))
        return false;
    // Nanoseconds, the resolution at which CopyFileIfNewer compares, so the copied times compare equal.
    const std::optional<FileTimes> times = FileTimesOf(source);
    if (!times) {
        error = "cannot read the times of \"" + source + "\"";
        return false;
    }
    const FileReplaceResult result = ReplaceFileContents(target, contents, times);
    if (!result)
        error = result.message;
    return static_cast<bool>(result);
}

bool CopyFileIfNewer(const std::string& source, const std::string& target, std::string& error)
{
    struct stat sourceStatus { };
    if (::stat(source.c_str(), &sourceStatus) != 0) {
        error = source;
        return false;
    }
    struct stat targetStatus { };
    // Only a file counts as done: a directory of its name is refused by the copy.
    if (::stat(target.c_str(), &targetStatus) == 0 && S_ISREG(targetStatus.st_mode)
        && !ModifiedEarlier(targetStatus, sourceStatus))
        return true;
    return CopyFileWithTimes(source, target, error);
}
