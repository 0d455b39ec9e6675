#include "frame/CKOVApPluginFile.h"

#include "util/NestedXml.h"
#include "util/XmlDepthScan.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

const std::string kData = TQ6_TEST_DATA_DIR "/frame/";
const PathMacroDirectories kHost { "/opt/tq6", "/opt/tq6/cfg" };

struct Texts {
    std::string path;
    std::string className;
    std::string dllFile;
    std::string pavinFile;
    std::string compilerDir;
    std::string kernelPlugin;
    std::string styleSheet;
};

void ExpectTexts(const CKOVApPluginFile& file, const Texts& expected)
{
    EXPECT_EQ(file.Path(), expected.path);
    EXPECT_EQ(file.ClassName(), expected.className);
    EXPECT_EQ(file.DllFile(), expected.dllFile);
    EXPECT_EQ(file.PavinFile(), expected.pavinFile);
    EXPECT_EQ(file.CompilerDir(), expected.compilerDir);
    EXPECT_EQ(file.KernelPlugin(), expected.kernelPlugin);
    EXPECT_EQ(file.StyleSheet(), expected.styleSheet);
}

const Texts kPluginTexts {
    kData + "plugin.xml",
    "CPU",
    "stm32f7.so",
    "/opt/tq6/cfg/STM32F7/STM32F7.pavin",
    "/opt/tq6/compiler/bin",
    "", // the last KernelPlugin, whose first child is a comment
    "",
};

} // namespace

TEST(CKOVApPluginFile, ReadsTheElementsOfTheRoot)
{
    CKOVApPluginFileCpu cpu;
    cpu.SetMacroDirectories(kHost);
    std::string error;
    ASSERT_TRUE(cpu.Load(kData + "plugin.xml", error)) << error;
    ExpectTexts(cpu, kPluginTexts);
    EXPECT_EQ(cpu.ChipFile(), "/opt/tq6/cfg/Balvony/STM32F7/Chips.xml");

    CKOVApPluginFile base;
    base.SetMacroDirectories(kHost);
    ASSERT_TRUE(base.Load(kData + "plugin.xml", error)) << error;
    ExpectTexts(base, kPluginTexts);
}

TEST(CKOVApPluginFile, ExpandsTheGivenPathWithTheDirectoriesSet)
{
    CKOVApPluginFileCpu cpu;
    std::string error;
    ASSERT_TRUE(cpu.Load(kData + "plugin.xml", error)) << error;
    EXPECT_EQ(cpu.PavinFile(), "$(TQ6_CFG)/STM32F7/STM32F7.pavin"); // no directories set yet

    cpu.SetMacroDirectories({ TQ6_TEST_DATA_DIR, "/opt/tq6/cfg" });
    ASSERT_TRUE(cpu.Load("$(TQ6_ROOT)\\frame\\plugin.xml", error)) << error;
    EXPECT_EQ(cpu.Path(), kData + "plugin.xml");
    EXPECT_EQ(cpu.CompilerDir(), TQ6_TEST_DATA_DIR "/compiler/bin");
}

TEST(CKOVApPluginFile, AbsentRootAttributeAndElementsKeepTheirTexts)
{
    CKOVApPluginFileCpu cpu;
    cpu.SetMacroDirectories(kHost);
    std::string error;
    ASSERT_TRUE(cpu.Load(kData + "plugin.xml", error)) << error;
    ASSERT_TRUE(cpu.Load(kData + "noclass.xml", error)) << error;
    Texts expected = kPluginTexts;
    expected.path = kData + "noclass.xml";
    expected.dllFile = "other.so";
    ExpectTexts(cpu, expected);
    EXPECT_EQ(cpu.ChipFile(), "/opt/tq6/cfg/Balvony/STM32F7/Chips.xml");
}

TEST(CKOVApPluginFile, FailedLoadReportsAndKeepsTheTexts)
{
    TemporaryDirectory directory;
    const std::string tooDeep = WriteNestedXml(directory, kXmlDepthLimit + 1);
    const struct {
        std::string path;
        const char* report; // after the file's name
    } cases[] = {
        { kData + "error-line2.xml", ", line 2, column 12\n   Message: Error reading end tag." },
        { kData + "missing.xml", ", line 0, column 0\n   Message: Failed to open file" },
        { kData + "..", ", line 0, column 0\n   Message: Failed to open file" }, // a directory
        { tooDeep, ", line 258, column 1\n   Message: elements nested deeper than 256 levels" },
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.path);
        CKOVApPluginFileCpu cpu;
        cpu.SetMacroDirectories(kHost);
        std::string error;
        ASSERT_TRUE(cpu.Load(kData + "plugin.xml", error)) << error;
        EXPECT_FALSE(cpu.Load(test.path, error));
        EXPECT_EQ(error, "XMLException Error at file \"" + test.path + "\"" + test.report);
        ExpectTexts(cpu, kPluginTexts);
        EXPECT_EQ(cpu.ChipFile(), "/opt/tq6/cfg/Balvony/STM32F7/Chips.xml");
    }
}

TEST(CKOVApPluginFile, FileWithoutElementIsAFailedLoad)
{
    CKOVApPluginFileCpu cpu;
    cpu.SetMacroDirectories(kHost);
    std::string error;
    ASSERT_TRUE(cpu.Load(kData + "plugin.xml", error)) << error;
    EXPECT_FALSE(cpu.Load(kData + "noelement.xml", error));
    EXPECT_EQ(error.rfind("XMLException Error at file \"" + kData + "noelement.xml\", line ", 0), 0u) << error;
    EXPECT_NE(error.find("\n   Message: The file holds no element."), std::string::npos) << error;
    ExpectTexts(cpu, kPluginTexts);
}

TEST(CKOVApPluginFile, FileNestedToTheLimitIsRead)
{
    TemporaryDirectory directory;
    const std::string path = WriteNestedXml(directory, kXmlDepthLimit);
    CKOVApPluginFileCpu cpu;
    std::string error;
    EXPECT_TRUE(cpu.Load(path, error)) << error;
    EXPECT_EQ(cpu.Path(), path);
}

// The compiler directory and the kernel plug-in are the host's; every other file named is shipped.
TEST(CKOVApPluginFile, BundledFileNamesShippedFiles)
{
    CKOVApPluginFileCpu cpu;
    cpu.SetMacroDirectories({ TQ6_BIN_DIR, TQ6_BIN_DIR "/cfg" });
    std::string error;
    ASSERT_TRUE(cpu.Load(TQ6_BIN_DIR "/stm32f7.plugin.xml", error)) << error;
    EXPECT_EQ(cpu.ClassName(), "CPU");
    EXPECT_EQ(cpu.DllFile(), "stm32f7.so");
    EXPECT_EQ(cpu.StyleSheet(), TQ6_BIN_DIR "/cfg/STM32F7/Tq6Project.xsl");
    EXPECT_EQ(cpu.ChipFile(), TQ6_BIN_DIR "/cfg/STM32F7/STM32F7Chips.xml");
    for (const std::string& file :
        { TQ6_BIN_DIR "/" + cpu.DllFile(), cpu.PavinFile(), cpu.StyleSheet(), cpu.ChipFile() }) {
        SCOPED_TRACE(file);
        EXPECT_TRUE(std::filesystem::is_regular_file(file));
    }
}
