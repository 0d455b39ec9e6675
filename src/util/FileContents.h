// Reading a whole file, and replacing a file's contents without ever losing the old ones.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include <unistd.h>

// The system calls through which a replacement writes, so that a test can make any one of them fail.
struct FileSystemCalls {
    ssize_t (*write)(int descriptor, const void* data, size_t size) = ::write;
    int (*fsync)(int descriptor) = ::fsync;
    int (*close)(int descriptor) = ::close;
    int (*rename)(const char* from, const char* to) = ::rename;
};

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

// Every byte of the file; false with the reason in the error text when it cannot be opened or read.
bool ReadFileContents(const std::string& path, std::string& contents, std::string& error);

// Makes the contents the whole contents of the file at the path, creating it when it does not exist.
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
// contents are written back and the backup is removed; only when that also fails does the backup stay, and the
// message names it, so the old contents are never left only as a half-written file. A failure of either way
// leaves no new file behind.
FileReplaceResult ReplaceFileContents(
    const std::string& path, std::string_view contents, const FileSystemCalls& calls = FileSystemCalls {});
