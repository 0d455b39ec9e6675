#include "util/FileCopy.h"

#include "TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <sys/stat.h>

namespace {

void WriteFile(const std::string& path, const std::string& contents)
{
    std::ofstream(path, std::ios::binary) << contents;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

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

std::size_t EntryCount(const std::string& directory)
{
    auto entries = std::filesystem::directory_iterator(directory);
    return static_cast<std::size_t>(std::distance(begin(entries), end(entries)));
}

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
        WriteFile(source, "new contents");
        SetTimes(source, kSourceTimes);
        if (test.targetAge) {
            WriteFile(target, "old");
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
        EXPECT_EQ(ReadFile(target), test.copied ? "new contents" : "old");
        EXPECT_EQ(EntryCount(directory.Path()), 2u);
    }
}

TEST(FileCopy, CopyFileIfNewerReportsAMissingSourceByItsPath)
{
    TemporaryDirectory directory;
    std::string target = directory.File("target.c");
    WriteFile(target, "old");
    std::string error;
    EXPECT_FALSE(CopyFileIfNewer(directory.File("missing.c"), target, error));
    EXPECT_EQ(error, directory.File("missing.c"));
    EXPECT_EQ(ReadFile(target), "old");
}

TEST(FileCopy, CopyFileContentsCopiesEveryByte)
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
    WriteFile(directory.File("source.bin"), contents);
    WriteFile(directory.File("longer.bin"), contents + contents);
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        std::string error;
        EXPECT_TRUE(CopyFileContents(directory.File("source.bin"), test.target, error));
        EXPECT_EQ(error, "");
        EXPECT_EQ(ReadFile(test.target), contents);
    }
    EXPECT_EQ(EntryCount(directory.Path()), 3u);
}

TEST(FileCopy, CopyFileContentsKeepsTheTargetsLinksAndMode)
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
        WriteFile(source, "new contents");
        WriteFile(test.symbolic ? other : target, "old");
        ASSERT_EQ(::chmod((test.symbolic ? other : target).c_str(), 0640), 0);
        if (test.symbolic)
            fs::create_symlink(test.other, target);
        else
            fs::create_hard_link(target, other);

        std::string error;
        EXPECT_TRUE(CopyFileContents(source, target, error)) << error;
        EXPECT_EQ(fs::is_symlink(target), test.symbolic);
        EXPECT_EQ(ReadFile(target), "new contents");
        EXPECT_EQ(ReadFile(other), "new contents");
        EXPECT_EQ(fs::status(target).permissions(), fs::perms(0640));
        EXPECT_EQ(EntryCount(directory.Path()), 3u);
    }
}

TEST(FileCopy, FailedCopyLeavesTheTargetAsItWas)
{
    TemporaryDirectory directory;
    std::string target = directory.File("target.c");
    WriteFile(target, "old");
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
        EXPECT_FALSE(CopyFileContents(test.source, test.target, error));
        EXPECT_NE(error.find(test.errorNames), std::string::npos) << error;
        EXPECT_EQ(ReadFile(target), "old");
        EXPECT_TRUE(TimesOf(target).modification == kSourceTimes.modification);
        EXPECT_EQ(EntryCount(directory.Path()), 2u); // no temporary file left behind
    }
}

TEST(FileCopy, CopyFileTime)
{
    TemporaryDirectory directory;
    std::string source = directory.File("source.c");
    std::string target = directory.File("target.c");
    WriteFile(source, "a");
    WriteFile(target, "b");
    SetTimes(source, kSourceTimes);
    EXPECT_TRUE(CopyFileTime(target, source));
    EXPECT_TRUE(TimesOf(target).access == kSourceTimes.access);
    EXPECT_TRUE(TimesOf(target).modification == kSourceTimes.modification);

    EXPECT_FALSE(CopyFileTime(target, directory.File("missing.c")));
    EXPECT_FALSE(CopyFileTime(directory.File("missing.c"), source));
}
