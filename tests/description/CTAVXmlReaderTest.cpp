#include "description/CTAVXmlReader.h"

#include "description/XmlText.h"
#include "util/NestedXml.h"
#include "util/UnreadableFiles.h"
#include "util/XmlDepthScan.h"

#include <gtest/gtest.h>

#include <fstream>

TEST(CTAVXmlReader, ReadsTrimmedTextsWithoutComments)
{
    MessageBoxCapture boxes;
    CTAVXmlReader reader(DataPath("reader.xml"));
    std::string error;
    ASSERT_TRUE(reader.Read(error));
    EXPECT_TRUE(error.empty());
    EXPECT_TRUE(boxes.Boxes().empty());

    const auto& root = reader.Tree().get_child("Root");
    EXPECT_EQ(root.size(), 2u); // the comment is gone
    EXPECT_EQ(root.get<std::string>("Text"), "several words on two lines");
    EXPECT_EQ(root.get<std::string>("Attr.<xmlattr>.value"), "  kept  as   written ");
}

TEST(CTAVXmlReader, PathWithBackslashes)
{
    MessageBoxCapture boxes;
    std::string path = std::string(TQ6_TEST_DATA_DIR) + "\\description\\reader.xml";
    CTAVXmlReader reader(path);
    std::string error;
    EXPECT_TRUE(reader.Read(error));
}

TEST(CTAVXmlReader, FailuresGiveTheErrorTextInAnErrorBox)
{
    struct Case {
        const char* file;
        const char* lineAndMessage;
    };
    const Case cases[] = {
        { "missing.pavin", "line 0\n  Message: cannot open file" },
        { "", "line 0\n  Message: cannot open file" }, // the directory itself
        { "syntax_error.pavin", "line 4\n  Message: expected ' or \"" },
        { "empty.pavin", "line 0\n  Message: no root element" },
        { "comments_only.pavin", "line 0\n  Message: no root element" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        MessageBoxCapture boxes;
        std::string path = DataPath(c.file);
        CTAVXmlReader reader(path);
        std::string error;
        EXPECT_FALSE(reader.Read(error));
        std::string expected = "XMLException Error at file \"" + path + "\", " + c.lineAndMessage;
        EXPECT_EQ(error, expected);
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, expected);
        EXPECT_EQ(boxes.Boxes()[0].type, MB_ICONERROR);
        EXPECT_TRUE(reader.Tree().empty());
    }
}

TEST(CTAVXmlReader, RefusesAFileNestedBeyondTheLimit)
{
    TemporaryDirectory directory;
    const std::string path = WriteNestedXml(directory, kXmlDepthLimit + 1);
    MessageBoxCapture boxes;
    CTAVXmlReader reader(path);
    std::string error;
    EXPECT_FALSE(reader.Read(error));
    const std::string expected
        = "XMLException Error at file \"" + path + "\", line 258\n  Message: elements nested deeper than 256 levels";
    EXPECT_EQ(error, expected);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, expected);
    EXPECT_TRUE(reader.Tree().empty());
}

TEST(CTAVXmlReader, ReadsAFileNestedToTheLimit)
{
    TemporaryDirectory directory;
    MessageBoxCapture boxes;
    CTAVXmlReader reader(WriteNestedXml(directory, kXmlDepthLimit));
    std::string error;
    ASSERT_TRUE(reader.Read(error)) << error;
    std::size_t levels = 0;
    for (const auto* node = &reader.Tree(); !node->empty(); node = &node->front().second)
        ++levels;
    EXPECT_EQ(levels, kXmlDepthLimit);
    EXPECT_TRUE(boxes.Boxes().empty());
}

// Files that once overflowed the stack, blocked for ever, read until memory ran out, or loaded a value that a save
// could not write: each is refused with its box, the tree left empty.
TEST(CTAVXmlReader, RefusesWhatItCannotReadSafely)
{
    TemporaryDirectory directory;
    const std::vector<UnreadableFile> unreadable = MakeUnreadableFiles(directory);
    ASSERT_FALSE(unreadable.empty());
    struct Case {
        std::string name;
        std::string path;
        const char* lineAndMessage;
    };
    // A name takes the '="' that the XML rules read as the start of a value, so the levels behind it count.
    std::string quoteInName = "<Tq6Project><a=\">";
    for (int level = 0; level < 10000; ++level)
        quoteInName += "<a>";
    for (int level = 0; level < 10000; ++level)
        quoteInName += "</a>";
    quoteInName += "</a=\"></Tq6Project>";
    std::vector<Case> cases = {
        { "a name with a quote before 10000 levels", directory.File("quote-in-name.qpx"),
            "line 1\n  Message: elements nested deeper than 256 levels" },
        { "a reference to NUL", directory.File("null.qpx"), "line 2\n  Message: character reference to NUL" },
    };
    std::ofstream(cases[0].path) << quoteInName;
    std::ofstream(cases[1].path) << "<Tq6Project>\n  <Host name=\"a&#0;b\"/>\n</Tq6Project>\n";
    for (const UnreadableFile& file : unreadable)
        cases.push_back({ file.name, file.path, "line 0\n  Message: cannot open file" });
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        MessageBoxCapture boxes;
        CTAVXmlReader reader(test.path);
        std::string error;
        EXPECT_FALSE(reader.Read(error));
        const std::string expected = "XMLException Error at file \"" + test.path + "\", " + test.lineAndMessage;
        EXPECT_EQ(error, expected);
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, expected);
        EXPECT_TRUE(reader.Tree().empty());
    }
}
