#include "util/FileContents.h"

#include "FileSizeLimit.h"
#include "TemporaryDirectory.h"
#include "UnprivilegedProcess.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

const std::string kOld = "<Tq6Project>\n  <Host/>\n  <CPU>old</CPU>\n</Tq6Project>\n";
const std::string kNew = "<Tq6Project>\n  <Host/>\n  <CPU>the new and longer contents</CPU>\n</Tq6Project>\n";

void WriteFile(const std::string& path, const std::string& contents)
{
    std::ofstream(path, std::ios::binary) << contents;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::size_t EntryCount(const std::string& directory)
{
    auto entries = fs::directory_iterator(directory);
    return static_cast<std::size_t>(std::distance(begin(entries), end(entries)));
}

struct stat StatusOf(const std::string& path)
{
    struct stat status { };
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status;
}

// Points the temporary directory, where an in-place write keeps its backup, at a directory of the test's own,
// or at a directory in it that does not exist.
class BackupDirectory {
public:
    explicit BackupDirectory(const char* missing = nullptr)
    {
        const char* old = std::getenv("TMPDIR");
        m_old = old ? std::optional<std::string>(old) : std::nullopt;
        ::chmod(m_directory.Path().c_str(), 0777); // an unprivileged child keeps its backup here too
        ::setenv("TMPDIR", missing ? m_directory.File(missing).c_str() : m_directory.Path().c_str(), 1);
    }
    BackupDirectory(const BackupDirectory&) = delete;
    BackupDirectory& operator=(const BackupDirectory&) = delete;
    ~BackupDirectory()
    {
        if (m_old)
            ::setenv("TMPDIR", m_old->c_str(), 1);
        else
            ::unsetenv("TMPDIR");
    }

    const TemporaryDirectory& Directory() const { return m_directory; }

private:
    TemporaryDirectory m_directory;
    std::optional<std::string> m_old;
};

// A layout of names in a directory; "project.qpx" is written, the others are how the user reaches the file.
struct Layout {
    const char* name;
    std::function<void(const TemporaryDirectory&)> make;
    std::vector<const char*> links; // must stay symbolic links
    std::vector<const char*> names; // must all show the new contents
    std::size_t newEntries; // entries that the write adds to the directory
};

const Layout kLayouts[] = {
    { "a new file", [](const TemporaryDirectory&) {}, {}, { "project.qpx" }, 1 },
    { "a plain file", [](const TemporaryDirectory& d) { WriteFile(d.File("project.qpx"), kOld); }, {},
        { "project.qpx" }, 0 },
    { "a symbolic link",
        [](const TemporaryDirectory& d) {
            fs::create_directory(d.File("real"));
            WriteFile(d.File("real/project.qpx"), kOld);
            fs::create_symlink(d.File("real/project.qpx"), d.File("project.qpx"));
        },
        { "project.qpx" }, { "project.qpx", "real/project.qpx" }, 0 },
    { "a chain of relative links",
        [](const TemporaryDirectory& d) {
            fs::create_directory(d.File("real"));
            WriteFile(d.File("real/target.qpx"), kOld);
            fs::create_symlink("target.qpx", d.File("real/middle.qpx"));
            fs::create_symlink("real/middle.qpx", d.File("project.qpx"));
        },
        { "project.qpx", "real/middle.qpx" }, { "project.qpx", "real/target.qpx" }, 0 },
    { "a link to a file not yet made",
        [](const TemporaryDirectory& d) { fs::create_symlink("made.qpx", d.File("project.qpx")); }, { "project.qpx" },
        { "project.qpx", "made.qpx" }, 1 },
    { "a file with another hard link",
        [](const TemporaryDirectory& d) {
            WriteFile(d.File("project.qpx"), kOld);
            fs::create_hard_link(d.File("project.qpx"), d.File("other.qpx"));
        },
        {}, { "project.qpx", "other.qpx" }, 0 },
};

// The mode that a layout's existing file is given, which the write must keep.
constexpr mode_t kMode = 0604;

} // namespace

TEST(FileContents, ReplaceKeepsLinksAndMode)
{
    for (const Layout& layout : kLayouts) {
        SCOPED_TRACE(layout.name);
        TemporaryDirectory directory; // before the backups change where temporary directories go
        BackupDirectory backups;
        layout.make(directory);
        const std::string path = directory.File("project.qpx");
        const bool existed = fs::exists(path);
        if (existed) {
            ASSERT_EQ(::chmod(path.c_str(), kMode), 0);
        }
        const ino_t inode = existed ? StatusOf(path).st_ino : 0;
        const std::size_t entries = EntryCount(directory.Path());

        const FileReplaceResult result = ReplaceFileContents(path, kNew);
        EXPECT_TRUE(result) << result.message;
        EXPECT_EQ(result.message, "");
        for (const char* link : layout.links) {
            EXPECT_TRUE(fs::is_symlink(directory.File(link))) << link;
        }
        for (const char* name : layout.names)
            EXPECT_EQ(ReadFile(directory.File(name)), kNew) << name;
        if (existed) {
            EXPECT_EQ(StatusOf(path).st_mode & 07777, kMode);
        }
        if (layout.names.size() > 1 && layout.links.empty()) {
            EXPECT_EQ(StatusOf(path).st_ino, inode) << "written in place";
        }
        EXPECT_EQ(EntryCount(directory.Path()), entries + layout.newEntries) << "no temporary left";
        EXPECT_EQ(EntryCount(backups.Directory().Path()), 0u) << "no backup left";
    }
}

TEST(FileContents, ReplaceKeepsTheOwner)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a file another owner needs root";
    const struct {
        const char* name;
        bool hardLink;
    } cases[] = { { "through a new file", false }, { "in place", true } };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        TemporaryDirectory directory; // before the backups change where temporary directories go
        BackupDirectory backups;
        const std::string path = directory.File("project.qpx");
        WriteFile(path, kOld);
        ASSERT_EQ(::chown(path.c_str(), 4242, 4343), 0);
        if (test.hardLink)
            fs::create_hard_link(path, directory.File("other.qpx"));
        EXPECT_TRUE(ReplaceFileContents(path, kNew));
        EXPECT_EQ(ReadFile(path), kNew);
        EXPECT_EQ(StatusOf(path).st_uid, 4242u);
        EXPECT_EQ(StatusOf(path).st_gid, 4343u);
    }
}

TEST(FileContents, WhereNoNewFileCanBeMadeTheFileIsWrittenInPlace)
{
    const struct {
        const char* name;
        bool rootOwnsTheFile; // the user may write the file but not own a file of its own in its place
    } cases[] = { { "a directory that allows no new file", false }, { "a file of another owner", true } };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        TemporaryDirectory directory; // before the backups change where temporary directories go
        BackupDirectory backups;
        const std::string path = directory.File("project.qpx");
        WriteFile(path, kOld);
        if (test.rootOwnsTheFile && ::geteuid() != 0) {
            GTEST_SKIP() << "a file of another owner that this user may write needs root to be made";
        }
        ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
        ASSERT_EQ(::chmod(directory.Path().c_str(), test.rootOwnsTheFile ? 0777 : 0555), 0);
        const struct stat before = StatusOf(path);

        const std::optional<int> status = RunUnprivileged([&] {
            const FileReplaceResult result = ReplaceFileContents(path, kNew);
            if (!result)
                std::fprintf(stderr, "%s\n", result.message.c_str());
            return result ? 0 : 1;
        });
        ::chmod(directory.Path().c_str(), 0700);
        if (!status)
            GTEST_SKIP() << "the test cannot give up root";
        EXPECT_EQ(*status, 0);
        EXPECT_EQ(ReadFile(path), kNew);
        EXPECT_EQ(StatusOf(path).st_ino, before.st_ino) << "written in place";
        EXPECT_EQ(StatusOf(path).st_uid, before.st_uid);
        EXPECT_EQ(EntryCount(directory.Path()), 1u);
        EXPECT_EQ(EntryCount(backups.Directory().Path()), 0u) << "no backup left";
    }
}

namespace {

enum class Call { Write, Flush, Close, Rename };

struct Fault {
    Call call = Call::Write;
    bool everyTime = false; // else only the first such call fails, so that the old contents can be written back
    int failures = 0;
};

Fault s_fault;

bool Fails(Call call)
{
    if (call != s_fault.call || (!s_fault.everyTime && s_fault.failures > 0))
        return false;
    ++s_fault.failures;
    errno = EIO;
    return true;
}

// The system's calls, but the fault's call fails; a failing write has put half its bytes into the file.
FileSystemCalls FailingCalls(Call call, bool everyTime = false)
{
    s_fault = { call, everyTime, 0 };
    FileSystemCalls calls;
    calls.write = [](int descriptor, const void* data, size_t size) -> ssize_t {
        if (s_fault.call != Call::Write || (!s_fault.everyTime && s_fault.failures > 0))
            return ::write(descriptor, data, size);
        if (::write(descriptor, data, size / 2) < 0)
            return -1;
        return Fails(Call::Write) ? -1 : 0;
    };
    calls.fsync = [](int descriptor) { return Fails(Call::Flush) ? -1 : ::fsync(descriptor); };
    calls.close = [](int descriptor) {
        const int closed = ::close(descriptor);
        return Fails(Call::Close) ? -1 : closed;
    };
    calls.rename = [](const char* from, const char* to) { return Fails(Call::Rename) ? -1 : ::rename(from, to); };
    return calls;
}

} // namespace

TEST(FileContents, AFailedWriteLeavesTheOldFileAndNothingElse)
{
    const struct {
        const char* name;
        Call call;
        bool hardLink; // written in place
    } cases[] = {
        { "write", Call::Write, false },
        { "flush", Call::Flush, false },
        { "close", Call::Close, false },
        { "rename", Call::Rename, false },
        { "write in place", Call::Write, true },
        { "flush in place", Call::Flush, true },
        { "close in place", Call::Close, true },
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        TemporaryDirectory directory; // before the backups change where temporary directories go
        BackupDirectory backups;
        const std::string path = directory.File("project.qpx");
        WriteFile(path, kOld);
        if (test.hardLink)
            fs::create_hard_link(path, directory.File("other.qpx"));
        const std::size_t entries = EntryCount(directory.Path());

        const FileReplaceResult result = ReplaceFileContents(path, kNew, FailingCalls(test.call));
        EXPECT_FALSE(result);
        EXPECT_EQ(s_fault.failures, 1);
        EXPECT_EQ(result.status, FileReplaceResult::Status::WriteError);
        EXPECT_NE(result.message.find(path), std::string::npos) << result.message;
        EXPECT_EQ(ReadFile(path), kOld) << "byte for byte";
        if (test.hardLink) {
            EXPECT_EQ(ReadFile(directory.File("other.qpx")), kOld);
        }
        EXPECT_EQ(EntryCount(directory.Path()), entries) << "no temporary left";
        EXPECT_EQ(EntryCount(backups.Directory().Path()), 0u) << "no backup left";
    }
}

TEST(FileContents, WhenTheOldContentsCannotBeWrittenBackTheBackupStays)
{
    TemporaryDirectory directory;
    BackupDirectory backups;
    const std::string path = directory.File("project.qpx");
    WriteFile(path, kOld);
    fs::create_hard_link(path, directory.File("other.qpx"));

    const FileReplaceResult result = ReplaceFileContents(path, kNew, FailingCalls(Call::Write, true));
    EXPECT_FALSE(result);
    ASSERT_EQ(EntryCount(backups.Directory().Path()), 1u);
    const std::string backup = fs::directory_iterator(backups.Directory().Path())->path().string();
    EXPECT_EQ(ReadFile(backup), kOld);
    EXPECT_NE(result.message.find(backup), std::string::npos) << result.message;
}

TEST(FileContents, AFileSizeLimitLeavesTheOldFile)
{
    const struct {
        const char* name;
        bool hardLink;
    } cases[] = { { "through a new file", false }, { "in place", true } };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        TemporaryDirectory directory; // before the backups change where temporary directories go
        BackupDirectory backups;
        const std::string path = directory.File("project.qpx");
        WriteFile(path, kOld);
        if (test.hardLink)
            fs::create_hard_link(path, directory.File("other.qpx"));
        FileReplaceResult result;
        {
            FileSizeLimit limit(kOld.size()); // the old contents fit, the new do not
            ASSERT_TRUE(limit.IsSet());
            result = ReplaceFileContents(path, kNew);
        }
        EXPECT_FALSE(result);
        EXPECT_NE(result.message.find(std::strerror(EFBIG)), std::string::npos) << result.message;
        EXPECT_EQ(ReadFile(path), kOld);
        EXPECT_EQ(EntryCount(directory.Path()), test.hardLink ? 2u : 1u);
        EXPECT_EQ(EntryCount(backups.Directory().Path()), 0u);
    }
}

TEST(FileContents, AFileThatCannotBeKeptIsNotWrittenInPlace)
{
    TemporaryDirectory directory;
    BackupDirectory backups("missing");
    const std::string path = directory.File("project.qpx");
    WriteFile(path, kOld);
    fs::create_hard_link(path, directory.File("other.qpx"));
    const FileReplaceResult result = ReplaceFileContents(path, kNew);
    EXPECT_FALSE(result);
    EXPECT_NE(result.message.find("cannot keep a copy of \"" + path + "\""), std::string::npos) << result.message;
    EXPECT_EQ(ReadFile(path), kOld);
}

TEST(FileContents, WhatCannotBeWritten)
{
    TemporaryDirectory directory;
    fs::create_directory(directory.File("folder"));
    fs::create_symlink("loop-b", directory.File("loop-a"));
    fs::create_symlink("loop-a", directory.File("loop-b"));
    const struct {
        const char* name;
        std::string path;
        const char* message;
    } cases[] = {
        { "a directory", directory.File("folder"), "Is a directory" },
        { "a loop of links", directory.File("loop-a"), "Too many levels of symbolic links" },
        { "a missing directory", directory.File("none/project.qpx"), "none/project.qpx" },
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const FileReplaceResult result = ReplaceFileContents(test.path, kNew);
        EXPECT_EQ(result.status, FileReplaceResult::Status::CannotOpen);
        EXPECT_NE(result.message.find(test.message), std::string::npos) << result.message;
        EXPECT_EQ(EntryCount(directory.Path()), 3u);
    }
}

TEST(FileContents, ReadFileContents)
{
    TemporaryDirectory directory;
    std::string contents;
    for (int i = 0; i < 200000; ++i)
        contents += static_cast<char>(i * 7);
    WriteFile(directory.File("data.bin"), contents);
    fs::create_directory(directory.File("folder"));

    std::string read;
    std::string error;
    EXPECT_TRUE(ReadFileContents(directory.File("data.bin"), read, error));
    EXPECT_EQ(read, contents);
    EXPECT_EQ(error, "");
    EXPECT_FALSE(ReadFileContents(directory.File("missing.bin"), read, error));
    EXPECT_NE(error.find("cannot open \"" + directory.File("missing.bin") + "\""), std::string::npos) << error;
    EXPECT_FALSE(ReadFileContents(directory.File("folder"), read, error));
    EXPECT_NE(error.find("cannot read \"" + directory.File("folder") + "\""), std::string::npos) << error;
}
