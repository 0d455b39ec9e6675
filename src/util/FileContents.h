// Reading a whole file, and replacing a file's contents without ever losing the old ones.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include <unistd.h>

// A file's time in 64 bits on every target, whatever time_t its includer has.
struct FileTime {
    std::int64_t seconds = 0;
    std::int64_t nanoseconds = 0;
};

// The access and modification times that a replaced file is to carry.
struct FileTimes {
    FileTime access;
    FileTime modification;
};

// The access and modification times of the file that the path names in the end; none when its status cannot be read.
std::optional<FileTimes> FileTimesOf(const std::string& path);

// Gives the open file the times, as futimens does; 0, or -1 with errno set.
int SetFileTimes(int descriptor, const FileTimes& times);

// Cuts the open file to the length, as ftruncate does with a 64-bit length whatever off_t its includer has.
int CutFile(int descriptor, std::int64_t length);

// The system calls through which a replacement writes, cuts, flushes, stamps, closes and renames, its backup's too,
// so that a test can make any one of them fail.
struct FileSystemCalls {
    ssize_t (*write)(int descriptor, const void* data, size_t size) = ::write;
    int (*cut)(int descriptor, std::int64_t length) = CutFile; // in place only
    int (*fsync)(int descriptor) = ::fsync; // the file's, and the directory's after the rename
    int (*setTimes)(int descriptor, const FileTimes& times) = SetFileTimes;
    int (*close)(int descriptor) = ::close;
    int (*rename)(const char* from, const char* to) = ::rename;
};

// The calls that every replacement makes: the system's, until a test puts others in their place.
FileSystemCalls& ReplacementCalls();

struct FileReplaceResult {
    enum class Status {
        Replaced,
        CannotOpen, // nothing could be opened for writing: neither a new file beside the file nor the file itself
        WriteError,
    };

    explicit operator bool() const { return status == Status::Replaced; }

    Status status = Status::Replaced;
    std::string message; // empty on success; else names the path and the system's reason
};

// The largest file that ReadFileContents reads: 64 MiB, far more than any project, description or file that
// generation copies holds.
constexpr std::uint64_t kReadableFileSizeLimit = std::uint64_t { 64 } << 20;

// Replaces the contents with every byte of the file; false, with the contents unchanged and the reason in the
// error text, when it cannot be opened or read, is no regular file (a directory, a FIFO, a device: their reading
// may block or never end) or is larger than kReadableFileSizeLimit.
bool ReadFileContents(const std::string& path, std::string& contents, std::string& error);

// Why ReplaceFileContents would refuse the file at the path before a byte of it changes: a loop of links, something
// other than a regular file, or a file that this user may not write, which for root, whom no permission check stops,
// is a file without any write permission (as a read-only file is for everyone on the desktop). The failure is
// CannotOpen; Replaced when the file may be written or does not exist yet.
FileReplaceResult CheckFileReplaceable(const std::string& path);

// Makes the contents the whole contents of the file at the path, creating it when it does not exist; a file that
// CheckFileReplaceable refuses is left untouched.
//
// What the user has is kept: a symbolic link (a chain of them too) stays, and the file it leads to gets the
// contents; that file keeps its mode, owner and group, and its other hard links.
//
// The new contents go into a new file beside the real one, given its mode, owner and group, flushed to disk and
// renamed over it, so that at every moment the path holds either the old file or the new one. The file is written
// in place instead when it has other hard links, when no new file can be made in its directory, when the new file
// cannot be given the file's owner, or when the file cannot be renamed over (a mount point). In place, the old
// contents are first read into memory and into a backup file, flushed to disk, in the temporary directory; then
// the new bytes are written over the old, flushed, and the file is cut to the new length. On any failure the old
// contents and times are written back and the backup is removed; only when that also fails does the backup stay,
// and the message names it, so the old contents are never left only as a half-written file. A failure of either
// way leaves no new file behind. The new file's name is the file's with "~" and a number after it; where the file
// system takes no name that long, the tag takes the place of the name's last characters, so that every name the file
// system takes can be replaced; a new file whose name has no room even for that is written under its own name.
//
// Given times, the new contents carry them before they take the path, so that a failure to set them too leaves the
// old file; in place, a file whose times cannot be set (another user's) is refused before a byte of it changes.
FileReplaceResult ReplaceFileContents(
    const std::string& path, std::string_view contents, const std::optional<FileTimes>& times = std::nullopt);

// Creates a new file beside the target, for contents that are to take its place, with the contents in it (written,
// not flushed), and gives its path. Its name is the target's with "~" and a number put before the target's last
// `keptLength` characters (an extension that the name must keep), or, where the file system takes no name that long,
// in the place of as many characters before them, so that it is no longer than the target's name. It is readable and
// writable by its owner only when the target exists, else it has the mode that the umask gives a new file. False with
// the reason in the error text.
bool CreateFileBeside(const std::string& target, std::size_t keptLength, std::string_view contents,
    std::string& created, std::string& error);

// Gives the file at the path the contents of the replacement, a file that the caller has written beside it and no
// longer needs, keeping what ReplaceFileContents keeps and refusing what it refuses. When the replacement is in the
// directory of the file that the path leads to, the file has no other hard link and the replacement can be given its
// owner, group and mode, the replacement is flushed to disk and renamed over it, so that its contents are not
// written again; otherwise they are read and written as ReplaceFileContents writes them. The replacement is gone
// afterwards, whatever the result.
FileReplaceResult MoveFileContents(const std::string& path, const std::string& replacement);
