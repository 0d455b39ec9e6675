#include "util/FileCopy.h"

#include "InjectedFault.h"
#include "UnprivilegedProcess.h"
#include "support/BackupDirectory.h"
#include "support/TemporaryDirectory.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/stat.h>

namespace {

struct Times {
    timespec access;
    timespec modification;
};

void SetTimes(const std::string& path, Times times)
{
    const timespec values[2] = { times.access, times.modification };
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), values, 0), 0);
}

Times TimesOf(const std::string& path)
{
    struct stat status { };
    EXPECT_EQ(::stat(path.c_str(), &status), 0);
    return { status.st_atim, status.st_mtim };
}

bool operator==(const timespec& left, const timespec& right)
{
    return left.tv_sec == right.tv_sec && left.tv_nsec == right.tv_nsec;
}

const Times kSourceTimes { { 1600000000, 250000000 }, { 1700000000, 123456789 } };

} // namespace

TEST(FileCopy, CopyFileIfNewer)
{
    constexpr long long kSecond = 1000000000;
    const struct {
        const char* name;
        std::optional<long long> targetAge; // nanoseconds by which the target is older; none: no target
        bool copied;
    } cases[] = {
        { "missing target", std::nullopt, true },
        { "older target", 60 * kSecond, true },
        { "target older by a nanosecond", 1, true },
        { "target of the same time", 0, false },
        { "newer target", -60 * kSecond, false },
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        TemporaryDirectory directory;
        ASSERT_FALSE(directory.Path().empty());
        std::string source = directory.File("source.c");
        std::string target = directory.File("target.c");
        WriteWholeFile(source, "new contents");
        SetTimes(source, kSourceTimes);
        if (test.targetAge) {
            WriteWholeFile(target, "old");
            long long modification
                = kSourceTimes.modification.tv_sec * kSecond + kSourceTimes.modification.tv_nsec - *test.targetAge;
            timespec targetModification { static_cast<time_t>(modification / kSecond),
                static_cast<long>(modification % kSecond) };
            SetTimes(target, { kSourceTimes.access, targetModification });
        }

        std::string error;
        EXPECT_TRUE(CopyFileIfNewer(source, target, error));
        EXPECT_EQ(error, "");
        if (test.copied) {
            // Copying reads the source, which may have moved its access time on.
            Times times = TimesOf(target);
            EXPECT_TRUE(times.access == TimesOf(source).access);
            EXPECT_TRUE(times.modification == kSourceTimes.modification);
        }
        EXPECT_EQ(ReadWholeFile(target), test.copied ? "new contents" : "old");
        EXPECT_EQ(EntryCount(directory.Path()), 2u);
    }
}

TEST(FileCopy, CopyFileIfNewerReportsAMissingSourceByItsPath)
{
    TemporaryDirectory directory;
    std::string target = directory.File("target.c");
    WriteWholeFile(target, "old");
    std::string error;
    EXPECT_FALSE(CopyFileIfNewer(directory.File("missing.c"), target, error));
    EXPECT_EQ(error, directory.File("missing.c"));
    EXPECT_EQ(ReadWholeFile(target), "old");
}

// Only a file counts as a copy made: a directory of the target's name, however new, fails the copy, and so does a file
// that may not be written (without any write permission, which stops root too), however old.
TEST(FileCopy, CopyFileIfNewerFailsOnWhatCannotTakeTheCopy)
{
    constexpr time_t kHour = 3600;
    const struct {
        const char* name;
        bool directory;
        time_t targetAge; // seconds by which the target is older than the source
        const char* reason;
    } cases[] = {
        { "a newer directory", true, -kHour, "Is a directory" },
        { "an older directory", true, kHour, "Is a directory" },
        { "an older file without write permission", false, kHour, "Permission denied" },
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        TemporaryDirectory directory;
        const std::string source = directory.File("source.c");
        const std::string target = directory.File("target.c");
        WriteWholeFile(source, "new contents");
        SetTimes(source, kSourceTimes);
        if (test.directory) {
            ASSERT_TRUE(std::filesystem::create_directory(target));
        } else {
            WriteWholeFile(target, "old");
            ASSERT_EQ(::chmod(target.c_str(), 0444), 0);
        }
        const timespec targetTime { kSourceTimes.modification.tv_sec - test.targetAge, 0 };
        SetTimes(target, { targetTime, targetTime });

        std::string error;
        EXPECT_FALSE(CopyFileIfNewer(source, target, error));
        EXPECT_EQ(error, "cannot write \"" + target + "\": " + test.reason);
        EXPECT_TRUE(TimesOf(target).modification == targetTime);
        if (!test.directory) {
            EXPECT_EQ(ReadWholeFile(target), "old");
        }
        EXPECT_EQ(EntryCount(directory.Path()), 2u);
    }
}

TEST(FileCopy, CopyFileWithTimesCopiesEveryByte)
{
    TemporaryDirectory directory;
    std::string contents;
    for (int i = 0; i < 200000; ++i)
        contents += static_cast<char>(i * 7);
    const struct {
        const char* name;
        std::string target;
    } cases[] = {
        { "new target", directory.File("target.bin") },
        { "longer target", directory.File("longer.bin") },
        { "the source itself", directory.File("source.bin") },
    };
    WriteWholeFile(directory.File("source.bin"), contents);
    WriteWholeFile(directory.File("longer.bin"), contents + contents);
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        std::string error;
        EXPECT_TRUE(CopyFileWithTimes(directory.File("source.bin"), test.target, error));
        EXPECT_EQ(error, "");
        EXPECT_EQ(ReadWholeFile(test.target), contents);
    }
    EXPECT_EQ(EntryCount(directory.Path()), 3u);
}

TEST(FileCopy, CopyFileWithTimesKeepsTheTargetsLinksAndMode)
{
    namespace fs = std::filesystem;
    const struct {
        const char* name;
        const char* other; // the target's other name
        bool symbolic;
    } cases[] = {
        { "a symbolic link", "shared.xsl", true },
        { "a hard link", "other.xsl", false },
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        TemporaryDirectory directory;
        const std::string source = directory.File("source.xsl");
        const std::string target = directory.File("target.xsl");
        const std::string other = directory.File(test.other);
        WriteWholeFile(source, "new contents");
        WriteWholeFile(test.symbolic ? other : target, "old");
        ASSERT_EQ(::chmod((test.symbolic ? other : target).c_str(), 0640), 0);
        if (test.symbolic)
            fs::create_symlink(test.other, target);
        else
            fs::create_hard_link(target, other);

        std::string error;
        EXPECT_TRUE(CopyFileWithTimes(source, target, error)) << error;
        EXPECT_EQ(fs::is_symlink(target), test.symbolic);
        EXPECT_EQ(ReadWholeFile(target), "new contents");
        EXPECT_EQ(ReadWholeFile(other), "new contents");
        EXPECT_EQ(fs::status(target).permissions(), fs::perms(0640));
        EXPECT_EQ(EntryCount(directory.Path()), 3u);
    }
}

TEST(FileCopy, FailedCopyLeavesTheTargetAsItWas)
{
    TemporaryDirectory directory;
    std::string target = directory.File("target.c");
    WriteWholeFile(target, "old");
    SetTimes(target, kSourceTimes);
    std::filesystem::create_directory(directory.File("folder"));
    const struct {
        const char* name;
        std::string source;
        std::string target;
        const char* errorNames;
    } cases[] = {
        { "missing source", directory.File("missing.c"), target, "missing.c" },
        { "unreadable source", directory.File("folder"), target, "folder" },
        { "target in a missing directory", target, directory.File("none/target.c"), "none/target.c" },
        { "target that is a directory", target, directory.File("folder"), "folder" },
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        std::string error;
        EXPECT_FALSE(CopyFileWithTimes(test.source, test.target, error));
        EXPECT_NE(error.find(test.errorNames), std::string::npos) << error;
        EXPECT_EQ(ReadWholeFile(target), "old");
        EXPECT_TRUE(TimesOf(target).modification == kSourceTimes.modification);
        EXPECT_EQ(EntryCount(directory.Path()), 2u); // no temporary file left behind
    }
}

TEST(FileCopy, CopyFileWithTimesGivesTheSourcesTimes)
{
    TemporaryDirectory directory;
    std::string source = directory.File("source.c");
    std::string target = directory.File("target.c");
    WriteWholeFile(source, "a");
    WriteWholeFile(target, "b");
    SetTimes(source, kSourceTimes);
    std::string error;
    EXPECT_TRUE(CopyFileWithTimes(source, target, error)) << error;
    EXPECT_TRUE(TimesOf(target).modification == kSourceTimes.modification);
    EXPECT_TRUE(TimesOf(target).access == TimesOf(source).access) << "as the copy's read left it";
}

// A copy whose target cannot take the source's times, at any step of either way, leaves the target as it was,
// with its own times, and names the target.
TEST(FileCopy, AFailedTimeStampLeavesTheTargetAsItWas)
{
    for (bool hardLink : { false, true }) {
        SCOPED_TRACE(hardLink ? "in place" : "through a new file");
        TemporaryDirectory directory;
        const std::string source = directory.File("source.c");
        const std::string target = directory.File("target.c");
        WriteWholeFile(source, "new contents");
        SetTimes(source, kSourceTimes);
        WriteWholeFile(target, "old");
        const Times old { { 1500000000, 1 }, { 1500000000, 2 } };
        SetTimes(target, old);
        if (hardLink)
            std::filesystem::create_hard_link(target, directory.File("other.c"));
        const BackupDirectory backups;
        std::string error;
        {
            const InjectedFault fault(FileStep::Stamp, 1);
            EXPECT_FALSE(CopyFileIfNewer(source, target, error));
        }
        EXPECT_NE(error.find("cannot set the times of \"" + target + "\""), std::string::npos) << error;
        EXPECT_EQ(ReadWholeFile(target), "old");
        EXPECT_TRUE(TimesOf(target).modification == old.modification);
        EXPECT_EQ(EntryCount(directory.Path()), hardLink ? 3u : 2u);
        EXPECT_EQ(EntryCount(backups.Directory().Path()), 0u);

        EXPECT_TRUE(CopyFileIfNewer(source, target, error)) << "the next copy is made";
        EXPECT_EQ(ReadWholeFile(target), "new contents");
        EXPECT_TRUE(TimesOf(target).modification == kSourceTimes.modification);
    }
}

// The user may write another user's file but not give it times: the copy is refused with the file as it was, times
// and all, so that the next generation tries again instead of taking it for a newer copy.
TEST(FileCopy, ATargetThatCannotTakeTheTimesIsLeftAsItWas)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "a file of another owner that this user may write needs root to be made";
    TemporaryDirectory directory; // before the backups change where temporary directories go
    BackupDirectory backups;
    const std::string source = directory.File("source.c");
    const std::string target = directory.File("target.c");
    WriteWholeFile(source, "new contents");
    SetTimes(source, kSourceTimes);
    WriteWholeFile(target, "old");
    const Times old { { 1500000000, 1 }, { 1500000000, 2 } };
    SetTimes(target, old);
    ASSERT_EQ(::chmod(target.c_str(), 0666), 0);
    ASSERT_EQ(::chmod(directory.Path().c_str(), 0777), 0);
    const std::optional<int> status = RunUnprivileged([&] {
        std::string error;
        if (CopyFileIfNewer(source, target, error))
            return 1;
        std::fprintf(stderr, "%s\n", error.c_str());
        return error.find("cannot set the times of \"" + target + "\"") == std::string::npos ? 2 : 0;
    });
    ::chmod(directory.Path().c_str(), 0700);
    if (!status)
        GTEST_SKIP() << "the test cannot give up root";
    EXPECT_EQ(*status, 0) << "1: the copy succeeded; 2: the error does not name the times";
    EXPECT_EQ(ReadWholeFile(target), "old");
    EXPECT_TRUE(TimesOf(target).modification == old.modification);
    EXPECT_EQ(EntryCount(directory.Path()), 2u);
    EXPECT_EQ(EntryCount(backups.Directory().Path()), 0u);
}
