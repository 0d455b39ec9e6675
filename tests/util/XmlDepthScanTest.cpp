#include "util/XmlDepthScan.h"

#include "util/NestedXml.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

using namespace std::string_literals; // texts with zero bytes

struct DepthCase {
    const char* name;
    std::string text;
    std::optional<XmlTextPosition> expected; // with a limit of 3 levels
};

void CheckDepth(XmlParser parser, const std::vector<DepthCase>& cases)
{
    for (const DepthCase& test : cases) {
        SCOPED_TRACE(test.name);
        std::optional<XmlTextPosition> found = FindTooDeepElement(test.text, parser, 3);
        ASSERT_EQ(found.has_value(), test.expected.has_value());
        if (found) {
            EXPECT_EQ(found->line, test.expected->line);
            EXPECT_EQ(found->column, test.expected->column);
        }
    }
}

// Markup as both parsers read it.
const std::vector<DepthCase> kCommonCases = {
    { "three levels", "<a><b><c/></b></a>", std::nullopt },
    { "four levels", "<a><b><c><d/></c></b></a>", XmlTextPosition { 1, 10 } },
    { "position on a later line", "<a>\n <b>\n  <c>\n   <d>x</d>", XmlTextPosition { 4, 4 } },
    { "end tags close levels", "<a><b><c/></b><b><c></c></b><b x='1'><c/></b></a>", std::nullopt },
    { "empty-element tags open no level", "<a><b/><b /><b x=\"1\"/><b><c/></b></a>", std::nullopt },
    { "comments hide tags", "<a><b><!-- <c><d><e> --><c/></b></a>", std::nullopt },
    { "CDATA hides tags", "<a><b><![CDATA[<c><d><e>]]><c/></b></a>", std::nullopt },
    { "declaration and processing instruction",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><?xml-stylesheet type=\"text/xsl\" href=\"x.xsl\"?>"
        "<a><b><c/></b></a>",
        std::nullopt },
    { "quoted values with '>' and '/>'", "<a x=\"/>\" y='>'><b z = \"<c><d>\"><c w='/'/></b></a>", std::nullopt },
    { "quoted value of a too deep element", "<a><b x=\">\"><c y='/>'><d/></c></b></a>", XmlTextPosition { 1, 23 } },
    { "references in texts and values", "<a>&lt;b&gt;<b x='&apos;&#39;'>&#60;c&#x3E;<c><d/>",
        XmlTextPosition { 1, 47 } },
    { "an unterminated comment", "<a><b><c><!-- <d>", std::nullopt },
    { "a syntax error ends the reading", "<a><b><c x><d/></c></b></a>", std::nullopt },
};

} // namespace

TEST(XmlDepthScan, PropertyTreeFindsTheFirstElementBeyondTheLimit)
{
    std::vector<DepthCase> cases = kCommonCases;
    const std::vector<DepthCase> own = {
        // A name takes every byte but blanks, '/', '>', '?' and zero, quotes and '=' too.
        { "quote and '=' in a name", "<r><a=\"><b><c/></b></a=\"></r>", XmlTextPosition { 1, 12 } },
        { "quote in an attribute's name", "<r x\"='1'><b><c><d/>", XmlTextPosition { 1, 17 } },
        { "DOCTYPE with an internal subset", "<!DOCTYPE a [ <!ENTITY e \"v\"> <!-- <x><y> --> ]><a><b><c/></b></a>",
            std::nullopt },
        { "other markup after '<!' ends at its first '>'", "<a><!x <b><c><d> ><b><c><d/>", XmlTextPosition { 1, 19 } },
        { "a processing instruction ends at '?>' only", "<?p > <a><b><c><d> ?><a/>", std::nullopt },
        { "end tags are not compared with the name", "<a><b></x><b><c><d/>", XmlTextPosition { 1, 17 } },
        { "a byte-order mark", "\xEF\xBB\xBF<a><b><c><d/>", XmlTextPosition { 1, 13 } },
        { "a zero byte ends the document", "<a/>\0<a><b><c><d/>"s, std::nullopt },
        { "a reference that is no number's ends the reading", "<a><b>&#z;<c><d/>", std::nullopt },
        { "decimal references take hexadecimal digits", "<a><b>&#6a;<c><d/>", XmlTextPosition { 1, 15 } },
    };
    cases.insert(cases.end(), own.begin(), own.end());
    CheckDepth(XmlParser::PropertyTree, cases);
}

TEST(XmlDepthScan, TinyXmlFindsTheFirstElementBeyondTheLimit)
{
    std::vector<DepthCase> cases = kCommonCases;
    const std::vector<DepthCase> own = {
        // After a byte-order mark or a declaration, a lead byte steps over the bytes it announces.
        { "a lead byte takes the '<' of the end tag", "\xEF\xBB\xBF<a>\xC3</a><a>\xC3</a><a>\xC3</a><a/>",
            XmlTextPosition { 1, 28 } },
        { "after a declaration", "<?xml version=\"1.0\"?>\n<a>\xC3</a><a>\xC3</a><a>\xC3</a><a/>",
            XmlTextPosition { 2, 25 } },
        { "and before the declaration a byte is a character", "<a>\xC3</a><a>\xC3</a><a>\xC3</a><a/>", std::nullopt },
        { "a lead byte takes the closing quote", "\xEF\xBB\xBF<a v=\"\xC3\"></a>\"><a v=\"\xC3\"></a>\"><a/><b/>",
            std::nullopt },
        { "so that the end tags are in the value",
            "\xEF\xBB\xBF<a v=\"\xC3\"></a>\"><a v=\"\xC3\"></a>\"><a v=\"\xC3\"></a>\"><a/>",
            XmlTextPosition { 1, 49 } },
        { "a lead byte takes a zero byte", "\xEF\xBB\xBF<a>\xC3\0<b><c><d/>"s, XmlTextPosition { 1, 15 } },
        { "names begin with a letter", "<a><1><2><3><b><c/>", std::nullopt },
        { "an end tag repeats the name", "<a><b></x><b><c><d/>", std::nullopt },
        { "a DOCTYPE ends at its first '>'", "<a><!DOCTYPE x [ <!ELEMENT y> ]><b><c><d/>", XmlTextPosition { 1, 39 } },
        { "a zero byte ends a comment and the document", "<a><!-- \0xy<b><c><d/>"s, std::nullopt },
        { "blanks after an end tag's name", "<a><b></b\n ><b><c><d/>", XmlTextPosition { 2, 9 } },
        { "but nothing else", "<a><b></bc><b><c><d/>", std::nullopt },
        { "a processing instruction ends at its first '>'", "<a><?p > <b><c><d/> ?>", XmlTextPosition { 1, 16 } },
    };
    cases.insert(cases.end(), own.begin(), own.end());
    CheckDepth(XmlParser::TinyXml, cases);
}

// Texts that the fuzz targets found, on which the scan once counted fewer levels than the parser built.
TEST(XmlDepthScan, CountsTheLevelsOfTheFuzzFindings)
{
    const struct {
        const char* file;
        XmlParser parser;
        std::size_t levels; // that the parser builds
    } cases[] = {
        { "tinyxml-end-tag-blank.xml", XmlParser::TinyXml, 2 }, // "</d >" ends the element
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.file);
        std::ifstream file(std::string(TQ6_TEST_DATA_DIR "/util/depth/") + test.file, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        ASSERT_FALSE(text.empty());
        EXPECT_TRUE(FindTooDeepElement(text, test.parser, test.levels - 1));
        EXPECT_FALSE(FindTooDeepElement(text, test.parser, test.levels));
    }
}

TEST(XmlDepthScan, LimitIsTheDocumentedOne)
{
    for (XmlParser parser : { XmlParser::PropertyTree, XmlParser::TinyXml }) {
        SCOPED_TRACE(parser == XmlParser::PropertyTree ? "property tree" : "TinyXML");
        EXPECT_FALSE(FindTooDeepElement(NestedXml(kXmlDepthLimit), parser));
        std::optional<XmlTextPosition> found = FindTooDeepElement(NestedXml(kXmlDepthLimit + 1), parser);
        ASSERT_TRUE(found);
        EXPECT_EQ(found->line, kXmlDepthLimit + 2); // after the declaration line
        EXPECT_EQ(found->column, 1u);
    }
    EXPECT_EQ(XmlDepthMessage(), "elements nested deeper than 256 levels");
}

TEST(XmlDepthScan, FindsCharacterReferencesToNull)
{
    const struct {
        const char* name;
        const char* text;
        std::optional<XmlTextPosition> expected;
    } cases[] = {
        { "decimal", "<a>x&#0;</a>", XmlTextPosition { 1, 5 } },
        { "hexadecimal, on a later line", "<a>\n <b>&#x000;</b></a>", XmlTextPosition { 2, 5 } },
        { "without digits", "<a>&#;</a>", XmlTextPosition { 1, 4 } },
        { "hexadecimal without digits", "<a>&#x;</a>", XmlTextPosition { 1, 4 } },
        { "in an attribute's value", "<a><b v='1&#0;'/></a>", XmlTextPosition { 1, 11 } },
        { "a number that wraps around to 0", "<a>&#18446744073709551616;</a>", XmlTextPosition { 1, 4 } },
        { "the first of two", "<a v=\"&#0;\">&#0;</a>", XmlTextPosition { 1, 7 } },
        { "other characters", "<a v='&#1;&#x20;'>&#10;&#65;&#xFFFF;</a>", std::nullopt },
        { "an escaped '&'", "<a>&amp;#0;</a>", std::nullopt },
        { "in a comment", "<a><!-- &#0; --></a>", std::nullopt },
        { "in a CDATA section", "<a><![CDATA[&#0;]]></a>", std::nullopt },
        { "in a name", "<a&#0;/>", std::nullopt },
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        std::optional<XmlTextPosition> found = FindNullCharacterReference(test.text);
        ASSERT_EQ(found.has_value(), test.expected.has_value());
        if (found) {
            EXPECT_EQ(found->line, test.expected->line);
            EXPECT_EQ(found->column, test.expected->column);
        }
    }
    EXPECT_EQ(XmlNullCharacterMessage(), "character reference to NUL");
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
            if (entry.path().filename() == "null-reference.qpx")
                continue; // made to be refused
            SCOPED_TRACE(entry.path().string());
            std::ifstream file(entry.path(), std::ios::binary);
            std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
            EXPECT_FALSE(FindTooDeepElement(text, XmlParser::PropertyTree));
            EXPECT_FALSE(FindTooDeepElement(text, XmlParser::TinyXml));
            EXPECT_FALSE(FindNullCharacterReference(text));
            ++files;
        }
    }
    EXPECT_GT(files, 40);
}
