#include "util/TinyXmlError.h"

#include <gtest/gtest.h>

#include <string>
#include <tinyxml.h>

TEST(TinyXmlError, NamesTheFileTheLineAndTheColumn)
{
    const struct {
        const char* name;
        std::string path;
        const char* expected;
    } cases[] = {
        { "syntax error on the second line", TQ6_TEST_DATA_DIR "/util/error-line2.xml",
            ", line 2, column 9\n   Message: Error reading end tag." },
        { "missing file", TQ6_TEST_DATA_DIR "/util/missing.xml",
            ", line 0, column 0\n   Message: Failed to open file" },
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        TiXmlDocument document(test.path);
        ASSERT_FALSE(document.LoadFile());
        EXPECT_EQ(TinyXmlErrorText(test.path, document, document.ErrorDesc()),
            "XMLException Error at file \"" + test.path + "\"" + test.expected);
    }
}
