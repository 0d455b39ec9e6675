#include "util/TinyXmlFile.h"

#include "util/NestedXml.h"
#include "util/UnreadableFiles.h"
#include "util/XmlDepthScan.h"

#include <gtest/gtest.h>

#include <fstream>
#include <tinyxml.h>

TEST(TinyXmlFile, RefusesWhatCannotBeReadOrNestsTooDeep)
{
    TemporaryDirectory directory;
    ASSERT_FALSE(directory.Path().empty());
    const struct {
        const char* name;
        std::string path;
        const char* report; // after the file's name
    } cases[] = {
        { "syntax error", TQ6_TEST_DATA_DIR "/util/error-line2.xml",
            ", line 2, column 9\n   Message: Error reading end tag." },
        { "missing file", TQ6_TEST_DATA_DIR "/util/missing.xml",
            ", line 0, column 0\n   Message: Failed to open file" },
        { "directory", TQ6_TEST_DATA_DIR "/util", ", line 0, column 0\n   Message: Failed to open file" },
        { "one level too deep", WriteNestedXml(directory, kXmlDepthLimit + 1),
            ", line 258, column 1\n   Message: elements nested deeper than 256 levels" },
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        TiXmlDocument document;
        std::string error;
        EXPECT_FALSE(LoadTinyXmlFile(document, test.path, error));
        EXPECT_EQ(error, "XMLException Error at file \"" + test.path + "\"" + test.report);
    }
}

// Files that once overflowed the stack, blocked for ever or read until memory ran out.
TEST(TinyXmlFile, RefusesWhatItCannotReadSafely)
{
    TemporaryDirectory directory;
    const std::vector<UnreadableFile> unreadable = MakeUnreadableFiles(directory);
    ASSERT_FALSE(unreadable.empty());
    struct Case {
        std::string name;
        std::string path;
        const char* report; // after the file's name
    };
    // In UTF-8 a lead byte steps over the '<' of the end tag, so that every element nests in the one before.
    std::string endTags = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";
    for (int element = 0; element < 100000; ++element)
        endTags += "<a>\xC3</a>";
    // Over the closing quote, so that the end tag is in the value.
    std::string quotes = "\xEF\xBB\xBF";
    for (int element = 0; element < 100000; ++element)
        quotes += "<a v=\"\xC3\"></a>\">";
    std::vector<Case> cases = {
        { "a lead byte before each end tag", directory.File("end-tags.xml"),
            ", line 2, column 2049\n   Message: elements nested deeper than 256 levels" },
        { "a lead byte before each closing quote", directory.File("quotes.xml"),
            ", line 1, column 3844\n   Message: elements nested deeper than 256 levels" },
    };
    std::ofstream(cases[0].path, std::ios::binary) << endTags;
    std::ofstream(cases[1].path, std::ios::binary) << quotes;
    for (const UnreadableFile& file : unreadable)
        cases.push_back({ file.name, file.path, ", line 0, column 0\n   Message: Failed to open file" });
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        TiXmlDocument document;
        std::string error;
        EXPECT_FALSE(LoadTinyXmlFile(document, test.path, error));
        EXPECT_EQ(error, "XMLException Error at file \"" + test.path + "\"" + test.report);
    }
}

TEST(TinyXmlFile, LoadsAFileNestedToTheLimit)
{
    TemporaryDirectory directory;
    const std::string path = WriteNestedXml(directory, kXmlDepthLimit);
    TiXmlDocument document;
    std::string error;
    ASSERT_TRUE(LoadTinyXmlFile(document, path, error)) << error;
    EXPECT_EQ(document.ValueStr(), path);
    std::size_t levels = 0;
    for (const TiXmlElement* element = document.RootElement(); element; element = element->FirstChildElement())
        ++levels;
    EXPECT_EQ(levels, kXmlDepthLimit);
}

TEST(TinyXmlFile, LineEndsReachTheParserAsLoadFileGivesThem)
{
    TemporaryDirectory directory;
    const std::string path = directory.File("line-ends.xml");
    std::ofstream(path, std::ios::binary) << "<r>\r\n<![CDATA[a\r\nb\rc\n]]></r>\r\n";
    TiXmlDocument loaded(path);
    ASSERT_TRUE(loaded.LoadFile());
    TiXmlDocument document;
    std::string error;
    ASSERT_TRUE(LoadTinyXmlFile(document, path, error)) << error;
    ASSERT_TRUE(document.RootElement() && document.RootElement()->GetText());
    EXPECT_STREQ(document.RootElement()->GetText(), "a\nb\nc\n");
    EXPECT_STREQ(document.RootElement()->GetText(), loaded.RootElement()->GetText());
}
