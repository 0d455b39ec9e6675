#include "description/CKOVAPavinLinker.h"

#include "description/XmlText.h"

#include <gtest/gtest.h>

using namespace PAVIN;

TEST(CKOVAPavinLinker, ReadsEachAddressOnItsOwnAndResets)
{
    CKOVAPavinLinker linker;
    linker.Parse(ParseXml(
        R"(<linker target="BOARD" code_start="0x08000000" code_end="bad" data_start="16" data_end="0xFFFFFFFF"/>)"));
    EXPECT_EQ(linker.target, "BOARD");
    EXPECT_EQ(linker.codeStart, 0x08000000u);
    EXPECT_EQ(linker.codeEnd, 0u);
    EXPECT_EQ(linker.dataStart, 16u);
    EXPECT_EQ(linker.dataEnd, 0xFFFFFFFFu);

    linker.codeEnd = 0x080FFFFFu; // every field set before the reset
    CKOVAPavinLinker copy = linker;
    linker.Reset();
    EXPECT_EQ(linker.target, "");
    EXPECT_EQ(linker.codeStart, 0u);
    EXPECT_EQ(linker.codeEnd, 0u);
    EXPECT_EQ(linker.dataStart, 0u);
    EXPECT_EQ(linker.dataEnd, 0u);
    EXPECT_EQ(copy.codeEnd, 0x080FFFFFu);
    EXPECT_EQ(copy.dataEnd, 0xFFFFFFFFu);
}
