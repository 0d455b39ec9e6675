#include "util/CTAVFileVersion.h"

#include "platform/CodePage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Texts {
    std::string productName;
    std::string fileVersion;
    std::string legalCopyright;
    std::string specialBuild;
    std::string fileDescription;
};

void ExpectTexts(const CTAVFileVersion& version, const Texts& expected)
{
    EXPECT_EQ(version.ProductName(), expected.productName);
    EXPECT_EQ(version.FileVersion(), expected.fileVersion);
    EXPECT_EQ(version.LegalCopyright(), expected.legalCopyright);
    EXPECT_EQ(version.SpecialBuild(), expected.specialBuild);
    EXPECT_EQ(version.FileDescription(), expected.fileDescription);
}

const Texts kJapaneseTexts {
    Utf8ToCp932("試験用プラグイン"),
    "1.2.3.4",
    Utf8ToCp932("Copyright (C) 試験"),
    "",
    Utf8ToCp932("版情報の読み出し試験"),
};

} // namespace

TEST(CTAVFileVersion, ReadsTheJapaneseTable)
{
    const struct {
        const char* name;
        std::string path;
        Texts expected;
    } cases[] = {
        { "Japanese table", TQ6_JAPANESE_VERSION_LIBRARY, kJapaneseTexts },
        { "English table only", TQ6_ENGLISH_VERSION_LIBRARY, {} },
        { "no library", TQ6_TEST_DATA_DIR "/util/plain.txt", {} },
        { "missing file", TQ6_TEST_DATA_DIR "/util/missing.so", {} },
        { "empty path", "", {} },
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        ExpectTexts(CTAVFileVersion::Read(test.path), test.expected);
    }
}

TEST(CTAVFileVersion, CopiesAllTexts)
{
    CTAVFileVersion version = CTAVFileVersion::Read(TQ6_JAPANESE_VERSION_LIBRARY);
    CTAVFileVersion copy(version);
    ExpectTexts(copy, kJapaneseTexts);
    CTAVFileVersion assigned;
    assigned = version;
    ExpectTexts(assigned, kJapaneseTexts);
}
