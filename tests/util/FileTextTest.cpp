#include "util/FileText.h"

#include <gtest/gtest.h>

TEST(FileText, ReadsEveryByteOrLeavesTheText)
{
    const struct {
        const char* name;
        std::string path;
        bool read;
        const char* text;
    } cases[] = {
        { "file", TQ6_TEST_DATA_DIR "/util/plain.txt", true,
            "This file is no library and carries no version strings.\n" },
        { "missing file", TQ6_TEST_DATA_DIR "/util/missing.txt", false, "before" },
        { "directory", TQ6_TEST_DATA_DIR "/util", false, "before" },
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        std::string text = "before";
        EXPECT_EQ(ReadFileText(test.path, text), test.read);
        EXPECT_EQ(text, test.text);
    }
}
