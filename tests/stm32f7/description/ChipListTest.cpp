#include "stm32f7/description/ChipList.h"

#include "util/NestedXml.h"
#include "util/PathUtilities.h"
#include "util/XmlDepthScan.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

const std::string kData = TQ6_TEST_DATA_DIR "/stm32f7/description/";

struct ExpectedTarget {
    const char* name;
    const char* initProject;
};

struct ExpectedChip {
    const char* name;
    const char* pavinFile;
    const char* description;
    std::vector<ExpectedTarget> targets;
};

} // namespace

TEST(ChipList, ReadsTheChipsInFileOrder)
{
    ChipList list;
    std::string error;
    ASSERT_TRUE(LoadChipList(kData + "chips.xml", list, error)) << error;
    EXPECT_EQ(list.vendor, "Maker");
    EXPECT_EQ(list.family, "Family");
    EXPECT_EQ(list.core, "Cortex-M7");

    const ExpectedChip expected[] = {
        { "CHIP1", "chip1.pavin", "First chip",
            { { "-", "init\\CHIP1.qpx" }, { "BOARD", "init\\BOARD.qpx" }, { "BOARD", "init\\SECOND.qpx" },
                { "", "" } } },
        { "SIBLING", "sibling.pavin", "", {} }, // any tag after the first chip; a description not led by text
        { "CHIP1", "duplicate.pavin", "Second of that name", {} },
        { "", "", "", {} }, // no attributes, targets holding only a comment
        { "CHIP3", "", "", { { "-", "" } } }, // the first description and the first targets count
    };
    ASSERT_EQ(list.chips.size(), std::size(expected));
    for (std::size_t i = 0; i < list.chips.size(); ++i) {
        const ChipEntry& chip = list.chips[i];
        SCOPED_TRACE("chip " + std::to_string(i));
        EXPECT_EQ(chip.owner, &list);
        EXPECT_EQ(chip.name, expected[i].name);
        EXPECT_EQ(chip.pavinFile, expected[i].pavinFile);
        EXPECT_EQ(chip.description, expected[i].description);
        ASSERT_EQ(chip.targets.size(), expected[i].targets.size());
        for (std::size_t j = 0; j < chip.targets.size(); ++j) {
            EXPECT_EQ(chip.targets[j].name, expected[i].targets[j].name);
            EXPECT_EQ(chip.targets[j].initProject, expected[i].targets[j].initProject);
        }
    }
}

TEST(ChipList, FindsTheFirstExactName)
{
    ChipList list;
    std::string error;
    ASSERT_TRUE(LoadChipList(kData + "chips.xml", list, error)) << error;

    const struct {
        const char* chip;
        const char* target;
        const char* pavinFile; // null: the chip is not found
        const char* initProject; // null: the target is not found
    } cases[] = {
        { "CHIP1", "-", "chip1.pavin", "init\\CHIP1.qpx" },
        { "CHIP1", "BOARD", "chip1.pavin", "init\\BOARD.qpx" },
        { "CHIP1", "board", "chip1.pavin", nullptr },
        { "CHIP1", "NotATarget", "chip1.pavin", nullptr },
        { "SIBLING", "-", "sibling.pavin", nullptr },
        { "CHIP3", "LATER", "", nullptr },
        { "chip1", "-", nullptr, nullptr },
        { "CHIP", "-", nullptr, nullptr },
        { "CHIP1 ", "-", nullptr, nullptr },
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(std::string(test.chip) + " " + test.target);
        const ChipEntry* chip = FindChipEntry(list, test.chip);
        ASSERT_EQ(chip != nullptr, test.pavinFile != nullptr);
        if (!chip)
            continue;
        EXPECT_EQ(chip->pavinFile, test.pavinFile);
        const ChipEntryTarget* target = FindChipEntryTarget(*chip, test.target);
        ASSERT_EQ(target != nullptr, test.initProject != nullptr);
        if (target) {
            EXPECT_EQ(target->initProject, test.initProject);
        }
    }
}

TEST(ChipList, LoadReplacesTheChipsAndKeepsAbsentRootTexts)
{
    const struct {
        const char* file;
        std::size_t chips;
        const char* vendor;
        const char* core;
    } cases[] = {
        { "chips.xml", 5, "Maker", "Cortex-M7" },
        { "nochip.xml", 0, "Old vendor", "Other core" },
        { "noelement.xml", 0, "Old vendor", "Old core" },
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.file);
        ChipList list;
        std::string error;
        ASSERT_TRUE(LoadChipList(kData + "chips.xml", list, error)) << error;
        list.vendor = "Old vendor";
        list.core = "Old core";
        EXPECT_TRUE(LoadChipList(kData + test.file, list, error)) << error;
        EXPECT_EQ(list.chips.size(), test.chips);
        EXPECT_EQ(list.vendor, test.vendor);
        EXPECT_EQ(list.core, test.core);
    }
}

TEST(ChipList, FailedLoadReportsAndLeavesTheList)
{
    TemporaryDirectory directory;
    const std::string tooDeep = WriteNestedXml(directory, kXmlDepthLimit + 1);
    const struct {
        std::string path;
        const char* location;
    } cases[] = {
        { kData + "error-line2.xml", ", line 2, column 9\n   Message: Error reading end tag." },
        { kData + "missing.xml", ", line 0, column 0\n   Message: Failed to open file" },
        { kData, ", line 0, column 0\n   Message: Failed to open file" }, // a directory
        { tooDeep, ", line 258, column 1\n   Message: elements nested deeper than 256 levels" },
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.path);
        ChipList list;
        std::string error;
        ASSERT_TRUE(LoadChipList(kData + "chips.xml", list, error)) << error;
        EXPECT_FALSE(LoadChipList(test.path, list, error));
        EXPECT_EQ(error, "XMLException Error at file \"" + test.path + "\"" + test.location);
        EXPECT_EQ(list.chips.size(), 5u);
        EXPECT_EQ(list.vendor, "Maker");
    }
}

TEST(ChipList, FileNestedToTheLimitIsRead)
{
    TemporaryDirectory directory;
    ChipList list;
    std::string error;
    EXPECT_TRUE(LoadChipList(WriteNestedXml(directory, kXmlDepthLimit), list, error)) << error;
    EXPECT_TRUE(list.chips.empty()); // its root holds no chip
}

TEST(ChipList, BundledChipFileListsTheSeries)
{
    ChipList list;
    std::string error;
    ASSERT_TRUE(LoadChipList(TQ6_BIN_DIR "/cfg/STM32F7/STM32F7Chips.xml", list, error)) << error;
    EXPECT_EQ(list.vendor, "STMicroelectronics");
    EXPECT_EQ(list.family, "STM32F7");
    EXPECT_EQ(list.core, "Cortex-M7");

    const struct {
        const char* chip;
        const char* board;
    } cases[] = {
        { "STM32F746NG", "STM32F746G-DISCO" },
        { "STM32F756NG", "STM32756G-EVAL" },
        { "STM32F767ZI", "NUCLEO-F767ZI" },
        { "STM32F722ZE", "NUCLEO-F722ZE" },
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.chip);
        const ChipEntry* chip = FindChipEntry(list, test.chip);
        ASSERT_NE(chip, nullptr);
        EXPECT_EQ(chip->pavinFile, std::string(test.chip) + ".pavin");
        EXPECT_FALSE(chip->description.empty());
        for (const char* targetName : { "-", test.board }) {
            const ChipEntryTarget* target = FindChipEntryTarget(*chip, targetName);
            ASSERT_NE(target, nullptr) << targetName;
            EXPECT_EQ(target->initProject.rfind("init\\", 0), 0u) << target->initProject;
        }
    }
}

// A board is only worth listing with its board header, which the board's generation copies, and every
// target needs the initial project that a new project of it starts from.
TEST(ChipList, BundledTargetsHaveTheirInitialProjectAndBoardHeader)
{
    ChipList list;
    std::string error;
    ASSERT_TRUE(LoadChipList(TQ6_BIN_DIR "/cfg/STM32F7/STM32F7Chips.xml", list, error)) << error;
    for (const ChipEntry& chip : list.chips) {
        for (const ChipEntryTarget& target : chip.targets) {
            SCOPED_TRACE(chip.name + " " + target.name);
            EXPECT_TRUE(std::ifstream(JoinRelativePath(TQ6_BIN_DIR, target.initProject)).good()) << target.initProject;
            if (target.name != "-") {
                const std::string header = TQ6_BIN_DIR "/cfg/STM32F7/board/" + target.name + "/tq6_board.h";
                EXPECT_TRUE(std::ifstream(header).good()) << header;
            }
        }
    }
}
