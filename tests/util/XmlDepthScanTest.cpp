#include "util/XmlDepthScan.h"

#include "util/NestedXml.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

TEST(XmlDepthScan, FindsTheFirstElementBeyondTheLimit)
{
    struct Case {
        const char* name;
        const char* text;
        std::optional<XmlTextPosition> expected; // with a limit of 3 levels
    };
    const Case cases[] = {
        { "three levels", "<a><b><c/></b></a>", std::nullopt },
        { "four levels", "<a><b><c><d/></c></b></a>", XmlTextPosition { 1, 10 } },
        { "position on a later line", "<a>\n <b>\n  <c>\n   <d>x</d>", XmlTextPosition { 4, 4 } },
        { "end tags close levels", "<a><b><c/></b><b><c></c></b><b x='1'><c/></b></a>", std::nullopt },
        { "empty-element tags open no level", "<a><b/><b /><b x=\"1\"/><b><c/></b></a>", std::nullopt },
        { "comments hide tags", "<a><b><!-- <c><d><e> --><c/></b></a>", std::nullopt },
        { "CDATA hides tags", "<a><b><![CDATA[<c><d><e>]]><c/></b></a>", std::nullopt },
        { "processing instructions and declaration",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><?xml-stylesheet type=\"text/xsl\" href=\"x.xsl\"?>"
            "<a><b><c/></b></a>",
            std::nullopt },
        { "DOCTYPE with an internal subset", "<!DOCTYPE a [ <!ENTITY e \"v\"> <!-- <x><y> --> ]><a><b><c/></b></a>",
            std::nullopt },
        { "quoted values with '>' and '/>'", "<a x=\"/>\" y='>'><b z = \"<c><d>\"><c w='/'/></b></a>", std::nullopt },
        { "quoted value of a too deep element", "<a><b x=\">\"><c y='/>'><d/></c></b></a>", XmlTextPosition { 1, 23 } },
        { "an unterminated comment ends the text", "<a><b><c><!-- <d>", std::nullopt },
        // Markup that one parser ends at its first '>' and another reads on: the deeper reading counts.
        { "processing instruction read to its first '>'", "<?p > <!-- ?><a><b><c><d/>-->", XmlTextPosition { 1, 23 } },
        { "DOCTYPE read to its first '>'", "<!DOCTYPE a [ <!ENTITY e \"v\"> <a><b><c><d> ]>",
            XmlTextPosition { 1, 40 } },
        { "unknown markup read to its first '>'", "< <!-- ><a><b><c><d> -->", XmlTextPosition { 1, 18 } },
        { "quotes only after '='", "<a x\"><b><c><d>\"/>", XmlTextPosition { 1, 13 } },
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        std::optional<XmlTextPosition> found = FindTooDeepElement(test.text, 3);
        ASSERT_EQ(found.has_value(), test.expected.has_value());
        if (found) {
            EXPECT_EQ(found->line, test.expected->line);
            EXPECT_EQ(found->column, test.expected->column);
        }
    }
}

TEST(XmlDepthScan, LimitIsTheDocumentedOne)
{
    EXPECT_FALSE(FindTooDeepElement(NestedXml(kXmlDepthLimit)));
    std::optional<XmlTextPosition> found = FindTooDeepElement(NestedXml(kXmlDepthLimit + 1));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->line, kXmlDepthLimit + 2); // after the declaration line
    EXPECT_EQ(found->column, 1u);
    EXPECT_EQ(XmlDepthMessage(), "elements nested deeper than 256 levels");
}

TEST(XmlDepthScan, NoFileOfOursIsRefused)
{
    const std::filesystem::path trees[] = { TQ6_TEST_DATA_DIR, TQ6_TEST_DATA_DIR "/../../data" };
    int files = 0;
    for (const auto& tree : trees) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(tree)) {
            const std::string extension = entry.path().extension().string();
            if (extension != ".xml" && extension != ".pavin" && extension != ".qpx" && extension != ".xsl")
                continue;
            SCOPED_TRACE(entry.path().string());
            std::ifstream file(entry.path(), std::ios::binary);
            std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
            EXPECT_FALSE(FindTooDeepElement(text));
            ++files;
        }
    }
    EXPECT_GT(files, 40);
}
