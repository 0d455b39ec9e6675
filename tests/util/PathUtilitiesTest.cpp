#include "util/PathUtilities.h"

#include "platform/Module.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

struct TextCase {
    const char* input;
    const char* expected;
};

void ExpectEach(const char* function, std::string (*operation)(const std::string&), const std::vector<TextCase>& cases)
{
    for (const TextCase& test : cases) {
        SCOPED_TRACE(std::string(function) + " of \"" + test.input + "\"");
        EXPECT_EQ(operation(test.input), test.expected);
    }
}

} // namespace

TEST(PathUtilities, SplitPath)
{
    const struct {
        const char* path;
        PathComponents expected;
    } cases[] = {
        { "C:\\a\\\\b\\", { "C:", "a", "b" } },
        { "C:/a//b/", { "C:", "a", "b" } },
        { "a\\b/c", { "a", "b", "c" } },
        { "/usr/lib/x.so", { "usr", "lib", "x.so" } },
        { "file", { "file" } },
        { "", {} },
        { "\\/\\", {} },
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.path);
        EXPECT_EQ(SplitPath(test.path), test.expected);
    }
}

TEST(PathUtilities, JoinPath)
{
    const struct {
        PathComponents components;
        const char* expected;
    } cases[] = {
        { {}, "" },
        { { "a" }, "a" },
        { { "C:", "a", "b" }, "C:/a/b" },
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.expected);
        EXPECT_EQ(JoinPath(test.components.begin(), test.components.end()), test.expected);
    }
}

TEST(PathUtilities, NormalizeSeparators)
{
    EXPECT_EQ(NormalizeSeparators("init\\STM32F746NG.qpx"), "init/STM32F746NG.qpx");
    EXPECT_EQ(NormalizeSeparators("\\abs\\dir/mixed\\"), "/abs/dir/mixed/");
    EXPECT_EQ(NormalizeSeparators(""), "");
}

TEST(PathUtilities, IsAbsolutePath)
{
    EXPECT_TRUE(IsAbsolutePath("/usr"));
    EXPECT_TRUE(IsAbsolutePath("\\\\srv\\sh"));
    EXPECT_FALSE(IsAbsolutePath("C:\\dir"));
    EXPECT_FALSE(IsAbsolutePath(""));
}

TEST(PathUtilities, GetParentPath)
{
    ExpectEach("GetParentPath", GetParentPath,
        {
            { "C:\\dir\\file.xml", "C:/dir" },
            { "\\\\srv\\sh\\f", "/srv/sh" },
            { "file.xml", "" },
            { "", "" },
            { "\\\\", "/" },
            { "/usr/lib/x.so", "/usr/lib" },
            { "/x.so", "/" },
            { "a/b/", "a" },
        });
}

TEST(PathUtilities, GetFileName)
{
    ExpectEach("GetFileName", GetFileName,
        {
            { "C:\\dir\\", "" },
            { "file.txt", "file.txt" },
            { "/usr/lib/x.so", "x.so" },
            { "a\\b/c.d", "c.d" },
            { "", "" },
        });
}

TEST(PathUtilities, GetFileExtension)
{
    ExpectEach("GetFileExtension", GetFileExtension,
        {
            { "C:\\dir.d\\name", "" },
            { ".profile", "" },
            { "name.", "" },
            { "a.tar.gz", "gz" },
            { "/home/user/.bashrc", "" },
            { "dir/Project.XML", "XML" },
        });
}

TEST(PathUtilities, RemoveFileExtension)
{
    ExpectEach("RemoveFileExtension", RemoveFileExtension,
        {
            { "C:\\dir.d\\name", "C:\\dir" },
            { "a.tar.gz", "a.tar" },
            { ".profile", ".profile" },
            { "name.", "name." },
            { "name", "name" },
            { "/a/b.c", "/a/b" },
        });
}

TEST(PathUtilities, ModulePaths)
{
    HINSTANCE library = AfxLoadLibrary(TQ6_JAPANESE_VERSION_LIBRARY);
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(GetModulePath(library), TQ6_JAPANESE_VERSION_LIBRARY);
    EXPECT_EQ(GetModuleDirectory(library), std::filesystem::path(TQ6_JAPANESE_VERSION_LIBRARY).parent_path().string());
    AfxFreeLibrary(library);

    EXPECT_EQ(GetModulePath(library), "");
    EXPECT_EQ(GetModuleDirectory(library), "");
    EXPECT_EQ(GetModulePath(nullptr), "");
}

TEST(PathUtilities, ModulePathLongerThanTheFirstBuffer)
{
    TemporaryDirectory directory;
    ASSERT_FALSE(directory.Path().empty());
    std::string deep = directory.Path();
    while (deep.size() < 1500)
        deep += "/" + std::string(200, 'd');
    std::filesystem::create_directories(deep);
    std::string path = deep + "/library.so";
    std::filesystem::copy_file(TQ6_JAPANESE_VERSION_LIBRARY, path);

    HINSTANCE library = AfxLoadLibrary(path.c_str());
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(GetModulePath(library), path);
    EXPECT_EQ(GetModuleDirectory(library), deep);
    AfxFreeLibrary(library);
}

TEST(PathUtilities, JoinRelativePath)
{
    const struct {
        const char* directory;
        const char* relative;
        const char* expected;
    } cases[] = {
        { "/opt/plugin", "init\\STM32F746NG.qpx", "/opt/plugin/init/STM32F746NG.qpx" },
        { "/opt/plugin", "a//b/", "/opt/plugin/a/b" },
        { "", "sub\\file.pavin", "sub/file.pavin" },
        { "dir", "", "dir/" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.relative);
        EXPECT_EQ(JoinRelativePath(c.directory, c.relative), c.expected);
    }
}
