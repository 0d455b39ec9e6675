#include "util/FileContents.h"

#include "DeepDirectory.h"
#include "FileSizeLimit.h"
#include "InjectedFault.h"
#include "SmallFileSystem.h"
#include "UnprivilegedProcess.h"
#include "UnreadableFiles.h"
#include "support/BackupDirectory.h"
#include "support/TemporaryDirectory.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

const std::string kOld = "<Tq6Project>\n  <Host/>\n  <CPU>old</CPU>\n</Tq6Project>\n";
const std::string kNew = "<Tq6Project>\n  <Host/>\n  <CPU>the new and longer contents</CPU>\n</Tq6Project>\n";

struct stat StatusOf(const std::string& path)
{
    struct stat status { };
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status;
}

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
    { "a plain file", [](const TemporaryDirectory& d) { WriteWholeFile(d.File("project.qpx"), kOld); }, {},
        { "project.qpx" }, 0 },
    { "a symbolic link",
        [](const TemporaryDirectory& d) {
            fs::create_directory(d.File("real"));
            WriteWholeFile(d.File("real/project.qpx"), kOld);
            fs::create_symlink(d.File("real/project.qpx"), d.File("project.qpx"));
        },
        { "project.qpx" }, { "project.qpx", "real/project.qpx" }, 0 },
    { "a chain of relative links",
        [](const TemporaryDirectory& d) {
            fs::create_directory(d.File("real"));
            WriteWholeFile(d.File("real/target.qpx"), kOld);
            fs::create_symlink("target.qpx", d.File("real/middle.qpx"));
            fs::create_symlink("real/middle.qpx", d.File("project.qpx"));
        },
        { "project.qpx", "real/middle.qpx" }, { "project.qpx", "real/target.qpx" }, 0 },
    { "a link to a file not yet made",
        [](const TemporaryDirectory& d) { fs::create_symlink("made.qpx", d.File("project.qpx")); }, { "project.qpx" },
        { "project.qpx", "made.qpx" }, 1 },
    { "a file with another hard link",
        [](const TemporaryDirectory& d) {
            WriteWholeFile(d.File("project.qpx"), kOld);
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
            EXPECT_EQ(ReadWholeFile(directory.File(name)), kNew) << name;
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
        WriteWholeFile(path, kOld);
        ASSERT_EQ(::chown(path.c_str(), 4242, 4343), 0);
        if (test.hardLink)
            fs::create_hard_link(path, directory.File("other.qpx"));
        EXPECT_TRUE(ReplaceFileContents(path, kNew));
        EXPECT_EQ(ReadWholeFile(path), kNew);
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
        WriteWholeFile(path, kOld);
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
        EXPECT_EQ(ReadWholeFile(path), kNew);
        EXPECT_EQ(StatusOf(path).st_ino, before.st_ino) << "written in place";
        EXPECT_EQ(StatusOf(path).st_uid, before.st_uid);
        EXPECT_EQ(EntryCount(directory.Path()), 1u);
        EXPECT_EQ(EntryCount(backups.Directory().Path()), 0u) << "no backup left";
    }
}

namespace {

const FileTimes kOldTimes { { 1500000000, 111 }, { 1600000000, 222 } };
const FileTimes kNewTimes { { 1700000000, 333 }, { 1700000001, 444 } };

bool SameTime(const struct timespec& left, const FileTime& right)
{
    return left.tv_sec == right.seconds && left.tv_nsec == right.nanoseconds;
}

struct timespec SystemTime(const FileTime& time)
{
    struct timespec value { };
    value.tv_sec = static_cast<time_t>(time.seconds);
    value.tv_nsec = static_cast<long>(time.nanoseconds);
    return value;
}

void SetTimes(const std::string& path, const FileTimes& times)
{
    const struct timespec values[2] = { SystemTime(times.access), SystemTime(times.modification) };
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), values, 0), 0);
}

// The two ways of replacing a file, with and without times.
struct Way {
    const char* name;
    bool inPlace; // the file has another hard link
    bool times;
};

const Way kWays[] = {
    { "through a new file", false, false },
    { "through a new file, with times", false, true },
    { "in place", true, false },
    { "in place, with times", true, true },
};

// The old project, with its old times, in a directory of its own.
struct OldProject {
    explicit OldProject(const Way& way)
        : path(directory.File("project.qpx"))
    {
        WriteWholeFile(path, kOld);
        SetTimes(path, kOldTimes);
        if (way.inPlace)
            fs::create_hard_link(path, directory.File("other.qpx"));
        entries = EntryCount(directory.Path());
    }

    TemporaryDirectory directory; // before the backups change where temporary directories go
    BackupDirectory backups;
    std::string path;
    std::size_t entries = 0;
};

std::optional<FileTimes> TimesOf(const Way& way)
{
    return way.times ? std::optional<FileTimes>(kNewTimes) : std::nullopt;
}

} // namespace

TEST(FileContents, EveryCallOfEveryStepCanFailAndLeavesTheOldFile)
{
    for (const Way& way : kWays) {
        SCOPED_TRACE(way.name);
        std::array<int, kFileSteps.size()> calls {};
        {
            OldProject project(way);
            const InjectedFault counting;
            ASSERT_TRUE(ReplaceFileContents(project.path, kNew, TimesOf(way)));
            for (FileStep step : kFileSteps)
                calls[static_cast<std::size_t>(step)] = counting.Calls(step);
        }
        // The backup's steps and the file's: every one is made, and only the times' step needs times.
        const int writes
            = static_cast<int>((kNew.size() + InjectedFault::kWriteChunk - 1) / InjectedFault::kWriteChunk);
        const int backupWrites
            = static_cast<int>((kOld.size() + InjectedFault::kWriteChunk - 1) / InjectedFault::kWriteChunk);
        const auto callsOf = [&calls](FileStep step) { return calls[static_cast<std::size_t>(step)]; };
        EXPECT_EQ(callsOf(FileStep::Write), writes + (way.inPlace ? backupWrites : 0));
        EXPECT_EQ(callsOf(FileStep::Cut), way.inPlace ? 1 : 0);
        EXPECT_EQ(callsOf(FileStep::Flush), 2) << "the backup's or the directory's flush, and the file's";
        EXPECT_EQ(callsOf(FileStep::Stamp), way.times ? (way.inPlace ? 2 : 1) : 0)
            << "in place, the old times are tried first";
        EXPECT_EQ(callsOf(FileStep::Close), way.inPlace ? 2 : 1);
        EXPECT_EQ(callsOf(FileStep::Rename), way.inPlace ? 0 : 1);

        for (FileStep step : kFileSteps) {
            for (int call = 1; call <= calls[static_cast<std::size_t>(step)]; ++call) {
                SCOPED_TRACE(std::string(FileStepName(step)) + " call " + std::to_string(call));
                OldProject project(way);
                FileReplaceResult result;
                {
                    const InjectedFault fault(step, call);
                    result = ReplaceFileContents(project.path, kNew, TimesOf(way));
                    EXPECT_EQ(fault.Failures(), 1);
                }
                // The directory's flush comes after the rename, which has made the new file the project.
                const bool afterTheRename = !way.inPlace && step == FileStep::Flush && call == 2;
                if (afterTheRename) {
                    EXPECT_TRUE(result) << result.message;
                    EXPECT_EQ(ReadWholeFile(project.path), kNew);
                } else {
                    EXPECT_FALSE(result);
                    EXPECT_EQ(result.status, FileReplaceResult::Status::WriteError);
                    EXPECT_NE(result.message.find(project.path), std::string::npos) << result.message;
                    EXPECT_NE(result.message.find(std::strerror(FileStepError(step))), std::string::npos)
                        << result.message;
                    EXPECT_EQ(ReadWholeFile(project.path), kOld) << "byte for byte";
                    EXPECT_TRUE(SameTime(StatusOf(project.path).st_mtim, kOldTimes.modification))
                        << "an older file is not taken for a copy that was made";
                }
                if (way.inPlace) {
                    EXPECT_EQ(ReadWholeFile(project.directory.File("other.qpx")), ReadWholeFile(project.path));
                }
                EXPECT_EQ(EntryCount(project.directory.Path()), project.entries) << "no temporary left";
                EXPECT_EQ(EntryCount(project.backups.Directory().Path()), 0u) << "no backup left";

                const FileReplaceResult again = ReplaceFileContents(project.path, kNew, TimesOf(way));
                EXPECT_TRUE(again) << again.message;
                EXPECT_EQ(ReadWholeFile(project.path), kNew);
                if (way.times) {
                    EXPECT_TRUE(SameTime(StatusOf(project.path).st_mtim, kNewTimes.modification));
                }
            }
        }
    }
}

TEST(FileContents, WhenTheOldContentsCannotBeWrittenBackTheBackupStays)
{
    const int backupWrites
        = static_cast<int>((kOld.size() + InjectedFault::kWriteChunk - 1) / InjectedFault::kWriteChunk);
    const struct {
        FileStep step;
        int call; // the first call of the file's own, after the backup's
    } cases[] = {
        { FileStep::Write, backupWrites + 1 },
        { FileStep::Cut, 1 },
        { FileStep::Flush, 2 },
        { FileStep::Close, 2 },
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(FileStepName(test.step));
        OldProject project(kWays[2]);
        FileReplaceResult result;
        {
            const InjectedFault fault(test.step, test.call, InjectedFault::Extent::Onward);
            result = ReplaceFileContents(project.path, kNew);
            EXPECT_EQ(fault.Failures(), 2) << "the replacement's and the restore's";
        }
        EXPECT_FALSE(result);
        ASSERT_EQ(EntryCount(project.backups.Directory().Path()), 1u);
        const std::string backup = fs::directory_iterator(project.backups.Directory().Path())->path().string();
        EXPECT_EQ(ReadWholeFile(backup), kOld);
        EXPECT_NE(result.message.find(backup), std::string::npos) << result.message;
        EXPECT_EQ(EntryCount(project.directory.Path()), project.entries) << "no temporary left";
    }
}

TEST(FileContents, AFullFileSystemLeavesTheOldFile)
{
    const std::string large(3 * 4096, 'n'); // more pages than the old contents take
    for (const Way& way : { kWays[0], kWays[2] }) {
        SCOPED_TRACE(way.name);
        TemporaryDirectory directory; // before the backups change where temporary directories go
        BackupDirectory backups;
        const std::string path = directory.File("project.qpx");
        std::string reason;
        const std::optional<int> status = RunOnSmallFileSystem(
            directory.Path(), 64 * 1024,
            [&] {
                WriteWholeFile(path, kOld);
                if (way.inPlace)
                    fs::create_hard_link(path, directory.File("other.qpx"));
                if (!FillFileSystem(directory.File("filler")))
                    return 10;
                const FileReplaceResult full = ReplaceFileContents(path, large);
                if (full || full.message.find(std::strerror(ENOSPC)) == std::string::npos)
                    return 11;
                if (ReadWholeFile(path) != kOld || EntryCount(directory.Path()) != (way.inPlace ? 3u : 2u)
                    || EntryCount(backups.Directory().Path()) != 0)
                    return 12;
                fs::remove(directory.File("filler"));
                if (!ReplaceFileContents(path, large) || ReadWholeFile(path) != large)
                    return 13;
                return 0;
            },
            reason);
        if (!status)
            GTEST_SKIP() << "no small file system of its own can be mounted here (" << reason << ")";
        EXPECT_EQ(*status, 0) << "10: it never filled up; 11: the save did not fail for want of room; 12: the old "
                                 "file or its directory changed; 13: the save after the room was made failed";
    }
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
        WriteWholeFile(path, kOld);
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
        EXPECT_EQ(ReadWholeFile(path), kOld);
        EXPECT_EQ(EntryCount(directory.Path()), test.hardLink ? 2u : 1u);
        EXPECT_EQ(EntryCount(backups.Directory().Path()), 0u);
    }
}

TEST(FileContents, AFileThatCannotBeKeptIsNotWrittenInPlace)
{
    TemporaryDirectory directory;
    BackupDirectory backups("missing");
    const std::string path = directory.File("project.qpx");
    WriteWholeFile(path, kOld);
    fs::create_hard_link(path, directory.File("other.qpx"));
    const FileReplaceResult result = ReplaceFileContents(path, kNew);
    EXPECT_FALSE(result);
    EXPECT_NE(result.message.find("cannot keep a copy of \"" + path + "\""), std::string::npos) << result.message;
    EXPECT_EQ(ReadWholeFile(path), kOld);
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
    WriteWholeFile(directory.File("data.bin"), contents);
    WriteWholeFile(directory.File("empty.bin"), "");
    fs::create_directory(directory.File("folder"));
    // Sparse: as large as it says without taking the disk.
    WriteWholeFile(directory.File("limit.bin"), "");
    fs::resize_file(directory.File("limit.bin"), kReadableFileSizeLimit);

    struct Case {
        const char* name;
        std::string path;
        const char* error; // after "cannot ...", with % for the path, or null when it is read
        std::optional<std::string> read;
        const char* reason = ""; // after the error
    };
    const Case cases[] = {
        { "file", directory.File("data.bin"), nullptr, contents },
        { "empty file", directory.File("empty.bin"), nullptr, "" },
        { "a file as large as the limit", directory.File("limit.bin"), nullptr,
            std::string(kReadableFileSizeLimit, '\0') },
        { "missing file", directory.File("missing.bin"), "open \"%\": No such file or directory", std::nullopt },
        { "directory", directory.File("folder"), "read \"%\": Is a directory", std::nullopt },
    };
    std::vector<Case> all(std::begin(cases), std::end(cases));
    const std::vector<UnreadableFile> unreadable = MakeUnreadableFiles(directory);
    ASSERT_FALSE(unreadable.empty());
    for (const UnreadableFile& file : unreadable)
        all.push_back({ file.name, file.path, "read \"%\": ", std::nullopt, file.reason });
    for (const Case& test : all) {
        SCOPED_TRACE(test.name);
        std::string read = "before";
        std::string error;
        EXPECT_EQ(ReadFileContents(test.path, read, error), !test.error);
        if (test.error) {
            std::string expected = std::string("cannot ") + test.error + test.reason;
            expected.replace(expected.find('%'), 1, test.path);
            EXPECT_EQ(error, expected);
            EXPECT_EQ(read, "before") << "the contents are left as they were";
        } else {
            EXPECT_EQ(error, "");
            EXPECT_TRUE(read == *test.read) << read.size() << " bytes read";
        }
    }
}

namespace {

// A project file that its user may or may not write.
struct Permission {
    const char* name;
    mode_t mode;
    bool unprivileged; // the user who writes has no privileges ("nobody" when the test runs as root)
    bool ownedByRoot; // else by the user who writes
    bool refused;
    bool onlyAsRoot; // what it shows needs a test run as root
};

const Permission kPermissions[] = {
    { "no write permission at all, which stops root too", 0444, false, false, true, false },
    { "no permission at all", 0, false, false, true, false },
    { "write permission for the group only, which root takes", 0464, false, false, false, true },
    { "its owner's, without write permission", 0444, true, false, true, false },
    { "another user's, who alone may write it", 0644, true, true, true, true },
    { "its owner's, with write permission", 0644, true, false, false, false },
};

} // namespace

TEST(FileContents, AFileThatItsUserMayNotWriteIsRefusedUntouched)
{
    const bool root = ::geteuid() == 0;
    for (const Way& way : { kWays[0], kWays[2] }) {
        for (const Permission& permission : kPermissions) {
            SCOPED_TRACE(std::string(way.name) + ", " + permission.name);
            if (permission.onlyAsRoot && !root)
                continue;
            OldProject project(way);
            ASSERT_EQ(::chmod(project.directory.Path().c_str(), 0777), 0);
            if (root && permission.unprivileged && !permission.ownedByRoot) {
                ASSERT_EQ(::chown(project.path.c_str(), kNobody, kNobody), 0);
            }
            ASSERT_EQ(::chmod(project.path.c_str(), permission.mode), 0);
            const struct stat before = StatusOf(project.path);

            const std::string refusal = "cannot write \"" + project.path + "\": " + std::strerror(EACCES);
            const auto replace = [&] {
                const FileReplaceResult result = ReplaceFileContents(project.path, kNew);
                if (result)
                    return 0;
                std::fprintf(stderr, "%s\n", result.message.c_str());
                return result.status == FileReplaceResult::Status::CannotOpen && result.message == refusal ? 1 : 2;
            };
            const std::optional<int> status = permission.unprivileged ? RunUnprivileged(replace) : replace();
            if (!status)
                GTEST_SKIP() << "the test cannot give up root";
            EXPECT_EQ(*status, permission.refused ? 1 : 0) << "0: replaced; 1: refused; 2: another failure";
            const struct stat after = StatusOf(project.path);
            EXPECT_EQ(after.st_mode, before.st_mode);
            EXPECT_EQ(after.st_uid, before.st_uid);
            ::chmod(project.path.c_str(), 0644); // readable by this test
            if (permission.refused) {
                EXPECT_EQ(after.st_ino, before.st_ino);
                EXPECT_EQ(ReadWholeFile(project.path), kOld) << "byte for byte";
                EXPECT_TRUE(SameTime(after.st_mtim, kOldTimes.modification));
            } else {
                EXPECT_EQ(ReadWholeFile(project.path), kNew);
            }
            EXPECT_EQ(EntryCount(project.directory.Path()), project.entries) << "no temporary left";
            EXPECT_EQ(EntryCount(project.backups.Directory().Path()), 0u) << "no backup left";
        }
    }
}

TEST(FileContents, EveryNameThatTheFileSystemTakesIsReplaced)
{
    const std::string longestName(255, 'n');
    const struct {
        const char* name;
        std::size_t pathLength; // 0: the file is in the test's directory
        std::string fileName;
        bool exists;
        bool throughANewFile; // else in place, or for a new file under its own name
    } cases[] = {
        { "a new file of the longest name", 0, longestName, false, true },
        { "a file of the longest name", 0, longestName, true, true },
        { "a new file of the longest path", kLongestPath, std::string(40, 'n'), false, true },
        { "a file of the longest path", kLongestPath, std::string(40, 'n'), true, true },
        { "a new file of the longest path with a name too short for a tag", kLongestPath, "n", false, false },
        { "a file of the longest path with a name too short for a tag", kLongestPath, "n", true, false },
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        TemporaryDirectory base; // before the backups change where temporary directories go
        BackupDirectory backups;
        const std::string directory = test.pathLength == 0
            ? base.Path()
            : MakeDeepDirectory(base.Path(), test.pathLength - test.fileName.size() - 1);
        ASSERT_FALSE(directory.empty());
        const std::string path = directory + "/" + test.fileName;
        ASSERT_EQ(path.size(), test.pathLength == 0 ? path.size() : kLongestPath);
        if (test.exists)
            WriteWholeFile(path, kOld);
        const ino_t inode = test.exists ? StatusOf(path).st_ino : 0;

        const FileReplaceResult result = ReplaceFileContents(path, kNew);
        EXPECT_TRUE(result) << result.message;
        EXPECT_EQ(ReadWholeFile(path), kNew);
        if (test.exists) {
            EXPECT_EQ(StatusOf(path).st_ino != inode, test.throughANewFile) << "renamed over the file";
        }
        EXPECT_EQ(EntryCount(directory), 1u) << "no temporary left";
        EXPECT_EQ(EntryCount(backups.Directory().Path()), 0u) << "no backup left";
    }
}

TEST(FileContents, AFileBesideIsNamedAfterItsTargetAndNoLonger)
{
    const std::string longest = std::string(251, 'p') + ".qpx";
    const struct {
        const char* name;
        std::string target;
        std::size_t kept;
        std::vector<std::string> taken; // names already there
        std::string created;
    } cases[] = {
        { "its extension kept", "project.qpx", 4, {}, "project~0.qpx" },
        { "the next free number", "project.qpx", 4, { "project~0.qpx", "project~1.qpx" }, "project~2.qpx" },
        { "nothing kept", "project.qpx", 0, {}, "project.qpx~0" },
        { "more kept than the name has", "p.qpx", 9, {}, "~0p.qpx" },
        { "the longest name", longest, 4, {}, std::string(249, 'p') + "~0.qpx" },
        { "the longest name, its first number taken", longest, 4, { std::string(249, 'p') + "~0.qpx" },
            std::string(249, 'p') + "~1.qpx" },
    };
    for (const auto& test : cases) {
        for (bool exists : { false, true }) {
            SCOPED_TRACE(std::string(test.name) + (exists ? ", beside an existing target" : ""));
            TemporaryDirectory directory;
            const std::string target = directory.File(test.target);
            if (exists)
                WriteWholeFile(target, kOld);
            for (const std::string& taken : test.taken)
                WriteWholeFile(directory.File(taken), "taken");

            std::string created;
            std::string error;
            ASSERT_TRUE(CreateFileBeside(target, test.kept, kNew, created, error)) << error;
            EXPECT_EQ(created, directory.File(test.created));
            EXPECT_EQ(ReadWholeFile(created), kNew);
            const mode_t umask = ::umask(022);
            ::umask(umask);
            EXPECT_EQ(StatusOf(created).st_mode & 07777, exists ? 0600 : 0666 & ~umask);
            for (const std::string& taken : test.taken)
                EXPECT_EQ(ReadWholeFile(directory.File(taken)), "taken");
            if (exists) {
                EXPECT_EQ(ReadWholeFile(target), kOld);
            }
        }
    }
}

TEST(FileContents, NoFileBesideWhereTheDirectoryTakesNone)
{
    TemporaryDirectory directory;
    std::string created;
    std::string error;
    EXPECT_FALSE(CreateFileBeside(directory.File("none/project.qpx"), 4, kNew, created, error));
    EXPECT_EQ(error,
        "cannot create a temporary file beside \"" + directory.File("none/project.qpx")
            + "\": " + std::strerror(ENOENT));
    EXPECT_EQ(EntryCount(directory.Path()), 0u);
}

namespace {

// A layout for a move: "project.qpx" is the path given, "project~0.qpx" the replacement beside it.
struct MoveLayout {
    const char* name;
    std::function<void(const TemporaryDirectory&)> make;
    std::vector<const char*> links; // must stay symbolic links
    std::vector<const char*> names; // must all show the new contents
    const char* real; // the file that the path leads to
    bool renamed; // the replacement takes the real file's place, its contents not written again
    std::size_t newEntries;
};

const MoveLayout kMoveLayouts[] = {
    { "a new file", [](const TemporaryDirectory&) {}, {}, { "project.qpx" }, "project.qpx", true, 1 },
    { "a plain file", [](const TemporaryDirectory& d) { WriteWholeFile(d.File("project.qpx"), kOld); }, {},
        { "project.qpx" }, "project.qpx", true, 0 },
    { "a symbolic link to a file beside it",
        [](const TemporaryDirectory& d) {
            WriteWholeFile(d.File("real.qpx"), kOld);
            fs::create_symlink("real.qpx", d.File("project.qpx"));
        },
        { "project.qpx" }, { "project.qpx", "real.qpx" }, "real.qpx", true, 0 },
    { "a symbolic link into another directory",
        [](const TemporaryDirectory& d) {
            fs::create_directory(d.File("real"));
            WriteWholeFile(d.File("real/project.qpx"), kOld);
            fs::create_symlink("real/project.qpx", d.File("project.qpx"));
        },
        { "project.qpx" }, { "project.qpx", "real/project.qpx" }, "real/project.qpx", false, 0 },
    { "a file with another hard link",
        [](const TemporaryDirectory& d) {
            WriteWholeFile(d.File("project.qpx"), kOld);
            fs::create_hard_link(d.File("project.qpx"), d.File("other.qpx"));
        },
        {}, { "project.qpx", "other.qpx" }, "project.qpx", false, 0 },
};

} // namespace

TEST(FileContents, AMoveRenamesTheReplacementWhereThatKeepsWhatTheUserHas)
{
    const bool root = ::geteuid() == 0; // only root can give the file another owner
    for (const MoveLayout& layout : kMoveLayouts) {
        SCOPED_TRACE(layout.name);
        TemporaryDirectory directory; // before the backups change where temporary directories go
        BackupDirectory backups;
        layout.make(directory);
        const std::string path = directory.File("project.qpx");
        const std::string real = directory.File(layout.real);
        const bool existed = fs::exists(path);
        if (existed) {
            ASSERT_EQ(::chmod(real.c_str(), kMode), 0);
            if (root) {
                ASSERT_EQ(::chown(real.c_str(), 4242, 4343), 0);
            }
        }
        const std::size_t entries = EntryCount(directory.Path());
        std::string replacement;
        std::string error;
        ASSERT_TRUE(CreateFileBeside(path, 4, kNew, replacement, error)) << error;
        const ino_t replacementInode = StatusOf(replacement).st_ino;
        // Held open, so that no file made by the move takes the inode of a replacement it has removed.
        const int held = ::open(replacement.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(held, 0);

        const FileReplaceResult result = MoveFileContents(path, replacement);
        EXPECT_TRUE(result) << result.message;
        EXPECT_FALSE(fs::exists(replacement));
        for (const char* link : layout.links) {
            EXPECT_TRUE(fs::is_symlink(directory.File(link))) << link;
        }
        for (const char* name : layout.names)
            EXPECT_EQ(ReadWholeFile(directory.File(name)), kNew) << name;
        EXPECT_EQ(StatusOf(real).st_ino == replacementInode, layout.renamed);
        ::close(held);
        if (existed) {
            EXPECT_EQ(StatusOf(real).st_mode & 07777, kMode);
            if (root) {
                EXPECT_EQ(StatusOf(real).st_uid, 4242u);
                EXPECT_EQ(StatusOf(real).st_gid, 4343u);
            }
        }
        EXPECT_EQ(EntryCount(directory.Path()), entries + layout.newEntries) << "no temporary left";
        EXPECT_EQ(EntryCount(backups.Directory().Path()), 0u) << "no backup left";
    }
}

TEST(FileContents, AMoveOntoAFileThatMayNotBeWrittenIsRefused)
{
    TemporaryDirectory directory;
    const std::string path = directory.File("project.qpx");
    WriteWholeFile(path, kOld);
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    std::string replacement;
    std::string error;
    ASSERT_TRUE(CreateFileBeside(path, 4, kNew, replacement, error)) << error;
    const FileReplaceResult result = MoveFileContents(path, replacement);
    EXPECT_EQ(result.status, FileReplaceResult::Status::CannotOpen);
    EXPECT_EQ(result.message, "cannot write \"" + path + "\": " + std::strerror(EACCES));
    EXPECT_EQ(ReadWholeFile(path), kOld);
    EXPECT_EQ(EntryCount(directory.Path()), 1u) << "the replacement is gone";
}

// The rename way writes nothing again and flushes the file once; the other way is ReplaceFileContents's own, whose
// every step fails above. Each of their calls fails here too, and leaves the old file and no replacement.
TEST(FileContents, EveryCallOfAMoveCanFailAndLeavesTheOldFile)
{
    for (const Way& way : { kWays[0], kWays[2] }) {
        SCOPED_TRACE(way.name);
        std::array<int, kFileSteps.size()> calls {};
        {
            OldProject project(way);
            std::string replacement;
            std::string error;
            ASSERT_TRUE(CreateFileBeside(project.path, 4, kNew, replacement, error)) << error;
            const InjectedFault counting;
            ASSERT_TRUE(MoveFileContents(project.path, replacement));
            for (FileStep step : kFileSteps)
                calls[static_cast<std::size_t>(step)] = counting.Calls(step);
        }
        if (!way.inPlace) {
            const auto callsOf = [&calls](FileStep step) { return calls[static_cast<std::size_t>(step)]; };
            EXPECT_EQ(callsOf(FileStep::Write), 0) << "the contents are not written again";
            EXPECT_EQ(callsOf(FileStep::Flush), 2) << "the file's and the directory's";
            EXPECT_EQ(callsOf(FileStep::Close), 1);
            EXPECT_EQ(callsOf(FileStep::Rename), 1);
        }
        for (FileStep step : kFileSteps) {
            for (int call = 1; call <= calls[static_cast<std::size_t>(step)]; ++call) {
                SCOPED_TRACE(std::string(FileStepName(step)) + " call " + std::to_string(call));
                OldProject project(way);
                std::string replacement;
                std::string error;
                ASSERT_TRUE(CreateFileBeside(project.path, 4, kNew, replacement, error)) << error;
                FileReplaceResult result;
                {
                    const InjectedFault fault(step, call);
                    result = MoveFileContents(project.path, replacement);
                    EXPECT_EQ(fault.Failures(), 1);
                }
                const bool afterTheRename = !way.inPlace && step == FileStep::Flush && call == 2;
                if (afterTheRename) {
                    EXPECT_TRUE(result) << result.message;
                    EXPECT_EQ(ReadWholeFile(project.path), kNew);
                } else {
                    EXPECT_EQ(result.status, FileReplaceResult::Status::WriteError);
                    EXPECT_NE(result.message.find(project.path), std::string::npos) << result.message;
                    EXPECT_EQ(ReadWholeFile(project.path), kOld) << "byte for byte";
                }
                EXPECT_EQ(EntryCount(project.directory.Path()), project.entries) << "no replacement left";
                EXPECT_EQ(EntryCount(project.backups.Directory().Path()), 0u) << "no backup left";

                ASSERT_TRUE(CreateFileBeside(project.path, 4, kNew, replacement, error)) << error;
                const FileReplaceResult again = MoveFileContents(project.path, replacement);
                EXPECT_TRUE(again) << again.message;
                EXPECT_EQ(ReadWholeFile(project.path), kNew);
            }
        }
    }
}
