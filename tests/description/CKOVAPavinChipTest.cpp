#include "description/CKOVAPavinChip.h"

#include "description/XmlText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using namespace PAVIN;

namespace {

std::unique_ptr<CKOVAPavinChip> ParsedChip(const std::string& xml)
{
    auto chip = std::make_unique<CKOVAPavinChip>();
    chip->Parse(ParseXml(xml), nullptr);
    return chip;
}

using Files = std::vector<std::string>;

} // namespace

TEST(CKOVAPavinChip, ReadsEveryElementOfAChip)
{
    CKOVAPavinOther parent;
    CKOVAPavinChip chip;
    chip.Parse(ParseXml(R"(<chip name="F7">
        <peripheral port="11" usart="8"/>
        <flash location="0x08000000" size="1048576"/>
        <sram location="0x20000000" size="0x50000"/>
        <CopyFiles><file>a.ld</file><file>b.h</file></CopyFiles>
        <ScriptFiles><file>vector.c.lua</file></ScriptFiles>
        <target name="-"/>
        <target name="BOARD"><init-project>init\BOARD.qpx</init-project>
            <CopyFiles><file>board.h</file></CopyFiles></target>
        <port>GPIO_X.pavin</port>
        <linker target="-" code_start="0x08000000" code_end="0x080FFFFF" data_start="0x20000000" data_end="536870911"/>
        <unknown port="3"/>
    </chip>)"),
        &parent);

    EXPECT_EQ(chip.Parent(), &parent);
    EXPECT_EQ(chip.AsOther(), &chip);
    EXPECT_EQ(chip.GetKey(), "F7");
    EXPECT_EQ(chip.Name(), "F7");
    EXPECT_EQ(chip.Peripherals().size(), 2u);
    EXPECT_EQ(chip.PeripheralCount("port"), 11);
    EXPECT_EQ(chip.PeripheralCount("usart"), 8);
    EXPECT_EQ(chip.PeripheralCount("USART"), 0); // keys compare exactly
    EXPECT_EQ(chip.FlashLocation(), 0x08000000u);
    EXPECT_EQ(chip.FlashSize(), 0x100000u);
    EXPECT_EQ(chip.SramLocation(), 0x20000000u);
    EXPECT_EQ(chip.SramSize(), 0x50000u);
    EXPECT_EQ(chip.CopyFiles(), (Files { "a.ld", "b.h" }));
    EXPECT_EQ(chip.ScriptFiles(), (Files { "vector.c.lua" }));
    ASSERT_EQ(chip.Targets().size(), 2u);
    EXPECT_EQ(chip.Targets()[0].name, "-");
    EXPECT_EQ(chip.Targets()[0].initProject, "");
    EXPECT_TRUE(chip.Targets()[0].copyFiles.empty());
    EXPECT_EQ(chip.Targets()[1].name, "BOARD");
    EXPECT_EQ(chip.Targets()[1].initProject, "init\\BOARD.qpx");
    EXPECT_EQ(chip.Targets()[1].copyFiles, (Files { "board.h" }));
    EXPECT_EQ(chip.Port(), "GPIO_X.pavin");
    ASSERT_EQ(chip.Linkers().size(), 1u);
    EXPECT_EQ(chip.Linkers()[0].target, "-");
    EXPECT_EQ(chip.Linkers()[0].codeStart, 0x08000000u);
    EXPECT_EQ(chip.Linkers()[0].codeEnd, 0x080FFFFFu);
    EXPECT_EQ(chip.Linkers()[0].dataStart, 0x20000000u);
    EXPECT_EQ(chip.Linkers()[0].dataEnd, 0x1FFFFFFFu);
    EXPECT_EQ(chip.ChildCount(), 0u);
}

TEST(CKOVAPavinChip, PeripheralCountsAreWholeDecimalsAndTheFirstValueWins)
{
    struct Case {
        const char* name;
        const char* xml;
        const char* key;
        std::int32_t count;
    };
    const Case cases[] = {
        { "first of two elements", R"(<chip><peripheral usart="8"/><peripheral usart="3"/></chip>)", "usart", 8 },
        { "later key of a second element", R"(<chip><peripheral usart="8"/><peripheral ether="1"/></chip>)", "ether",
            1 },
        { "hexadecimal", R"(<chip><peripheral usart="0x2"/></chip>)", "usart", 0 },
        { "blanks around", R"(<chip><peripheral usart=" 4 "/></chip>)", "usart", 4 },
        { "negative", R"(<chip><peripheral usart="-1"/></chip>)", "usart", -1 },
        { "trailing letters", R"(<chip><peripheral usart="4x"/></chip>)", "usart", 0 },
        { "empty", R"(<chip><peripheral usart=""/></chip>)", "usart", 0 },
        { "too large", R"(<chip><peripheral usart="2147483648"/></chip>)", "usart", 0 },
        { "absent key", R"(<chip><peripheral usart="8"/></chip>)", "port", 0 },
        { "any key", R"(<chip><peripheral ltdc="1"/></chip>)", "ltdc", 1 },
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(ParsedChip(test.xml)->PeripheralCount(test.key), test.count);
    }
    EXPECT_TRUE(ParsedChip("<chip><peripheral/></chip>")->Peripherals().empty());
    // A key that is present keeps its value even when the later one is a zero from bad text.
    EXPECT_EQ(
        ParsedChip(R"(<chip><peripheral usart="bad"/><peripheral usart="8"/></chip>)")->PeripheralCount("usart"), 0);
}

TEST(CKOVAPavinChip, MemoryRegionsAndLinkersReadValueTexts)
{
    struct Case {
        const char* name;
        const char* attributes;
        std::uint32_t location;
        std::uint32_t size;
    };
    const Case cases[] = {
        { "hexadecimal and decimal", R"(location="0x08000000" size="1048576")", 0x08000000u, 0x100000u },
        { "no attributes", "", 0, 0 },
        { "above the signed range", R"(location="0xFFFFFFFF" size="4294967295")", 0xFFFFFFFFu, 0xFFFFFFFFu },
        { "not numbers", R"(location="flash" size="0xZZ")", 0, 0 },
        { "past 32 bits", R"(location="0x100000000" size="4294967296")", 0, 0 },
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        std::unique_ptr<CKOVAPavinChip> parsed = ParsedChip(std::string("<chip><flash ") + test.attributes + "/><sram "
            + test.attributes + "/><linker " + test.attributes + "/></chip>");
        CKOVAPavinChip& chip = *parsed;
        EXPECT_EQ(chip.FlashLocation(), test.location);
        EXPECT_EQ(chip.FlashSize(), test.size);
        EXPECT_EQ(chip.SramLocation(), test.location);
        EXPECT_EQ(chip.SramSize(), test.size);
    }

    std::unique_ptr<CKOVAPavinChip> parsed
        = ParsedChip(R"(<chip><linker code_end="0x10" data_start="x"/><linker target="B"/></chip>)");
    CKOVAPavinChip& chip = *parsed;
    ASSERT_EQ(chip.Linkers().size(), 2u);
    EXPECT_EQ(chip.Linkers()[0].target, "");
    EXPECT_EQ(chip.Linkers()[0].codeStart, 0u);
    EXPECT_EQ(chip.Linkers()[0].codeEnd, 0x10u);
    EXPECT_EQ(chip.Linkers()[0].dataStart, 0u);
    EXPECT_EQ(chip.Linkers()[1].target, "B");
}

TEST(CKOVAPavinChip, FileListsAreReplacedPerElementTargetsAppended)
{
    std::unique_ptr<CKOVAPavinChip> parsed = ParsedChip(R"(<chip>
        <CopyFiles><file>first.ld</file></CopyFiles>
        <CopyFiles><file>second.ld</file><file>second.h</file><File>ignored</File></CopyFiles>
        <ScriptFiles><file>a.lua</file></ScriptFiles>
        <ScriptFiles/>
        <target name="A"><init-project>one</init-project><init-project>two</init-project>
            <CopyFiles><file>x</file></CopyFiles><CopyFiles><file>y</file></CopyFiles></target>
        <target name="A"><CopyFiles><file>z</file></CopyFiles></target>
    </chip>)");
    CKOVAPavinChip& chip = *parsed;
    EXPECT_EQ(chip.CopyFiles(), (Files { "second.ld", "second.h" }));
    EXPECT_TRUE(chip.ScriptFiles().empty());
    ASSERT_EQ(chip.Targets().size(), 2u);
    EXPECT_EQ(chip.Targets()[0].initProject, "two");
    EXPECT_EQ(chip.Targets()[0].copyFiles, (Files { "y" }));
    EXPECT_EQ(chip.Targets()[1].copyFiles, (Files { "z" }));
}

TEST(CKOVAPavinChip, ParseAddsToWhatTheChipHolds)
{
    std::unique_ptr<CKOVAPavinChip> parsed
        = ParsedChip(R"(<chip name="A"><peripheral usart="8"/><flash location="1" size="2"/>
        <CopyFiles><file>a</file></CopyFiles><target name="T"/><port>P.pavin</port><linker/></chip>)");
    CKOVAPavinChip& chip = *parsed;
    chip.Parse(
        ParseXml(R"(<chip name="B"><peripheral usart="3" port="2"/><target name="U"/><linker/></chip>)"), nullptr);
    EXPECT_EQ(chip.Name(), "B");
    EXPECT_EQ(chip.PeripheralCount("usart"), 8);
    EXPECT_EQ(chip.PeripheralCount("port"), 2);
    EXPECT_EQ(chip.FlashLocation(), 1u);
    EXPECT_EQ(chip.FlashSize(), 2u);
    EXPECT_EQ(chip.CopyFiles(), (Files { "a" }));
    EXPECT_EQ(chip.Targets().size(), 2u);
    EXPECT_EQ(chip.Linkers().size(), 2u);
    EXPECT_EQ(chip.Port(), "P.pavin");
}

TEST(CKOVAPavinChip, ClearKeepsNameAndPortResetEmptiesThem)
{
    const char* xml
        = R"(<chip name="A"><peripheral usart="8"/><flash location="1" size="2"/><sram location="3" size="4"/>
        <CopyFiles><file>a</file></CopyFiles><ScriptFiles><file>b</file></ScriptFiles><target name="T"/>
        <port>P.pavin</port><linker/></chip>)";
    std::unique_ptr<CKOVAPavinChip> parsed = ParsedChip(xml);
    CKOVAPavinChip& chip = *parsed;
    chip.Clear();
    EXPECT_TRUE(chip.Peripherals().empty());
    EXPECT_EQ(chip.FlashLocation(), 0u);
    EXPECT_EQ(chip.FlashSize(), 0u);
    EXPECT_EQ(chip.SramLocation(), 0u);
    EXPECT_EQ(chip.SramSize(), 0u);
    EXPECT_TRUE(chip.CopyFiles().empty());
    EXPECT_TRUE(chip.ScriptFiles().empty());
    EXPECT_TRUE(chip.Targets().empty());
    EXPECT_TRUE(chip.Linkers().empty());
    EXPECT_EQ(chip.Name(), "A");
    EXPECT_EQ(chip.Port(), "P.pavin");

    chip.Reset();
    EXPECT_EQ(chip.Name(), "");
    EXPECT_EQ(chip.Port(), "");

    std::unique_ptr<CKOVAPavinChip> full = ParsedChip(xml); // every field set
    full->Reset();
    EXPECT_TRUE(full->Peripherals().empty());
    EXPECT_EQ(full->FlashLocation(), 0u);
    EXPECT_EQ(full->FlashSize(), 0u);
    EXPECT_EQ(full->SramLocation(), 0u);
    EXPECT_EQ(full->SramSize(), 0u);
    EXPECT_TRUE(full->CopyFiles().empty());
    EXPECT_TRUE(full->ScriptFiles().empty());
    EXPECT_TRUE(full->Targets().empty());
    EXPECT_TRUE(full->Linkers().empty());
    EXPECT_EQ(full->Name(), "");
    EXPECT_EQ(full->Port(), "");
}

TEST(CKOVAPavinChip, ChipDefaults)
{
    std::unique_ptr<CKOVAPavinChip> parsed
        = ParsedChip(R"(<chip name="A"><peripheral pin="3" usart="2"/><port>P.pavin</port>
        <target name="T"/><ScriptFiles><file>b</file></ScriptFiles></chip>)");
    CKOVAPavinChip& chip = *parsed;
    SetChipDefaults(chip);
    EXPECT_EQ(chip.PeripheralCount("pin"), 120);
    EXPECT_EQ(chip.PeripheralCount("uart"), 8);
    EXPECT_EQ(chip.PeripheralCount("usart"), 2);
    EXPECT_EQ(chip.PeripheralCount("port"), 0);
    EXPECT_EQ(chip.FlashLocation(), 0u);
    EXPECT_EQ(chip.FlashSize(), 0x80000u);
    EXPECT_EQ(chip.SramLocation(), 0x20000000u);
    EXPECT_EQ(chip.SramSize(), 0x8000u);
    EXPECT_EQ(chip.Name(), "A");
    EXPECT_EQ(chip.Port(), "P.pavin");
    EXPECT_EQ(chip.Targets().size(), 1u);
    EXPECT_EQ(chip.ScriptFiles(), (Files { "b" }));
}

TEST(CKOVAPavinChip, GetTargetFindsTheFirstOfExactlyThatName)
{
    std::unique_ptr<CKOVAPavinChip> parsed = ParsedChip(R"(<chip>
        <target name="BOARD"><init-project>first</init-project><CopyFiles><file>1.h</file></CopyFiles></target>
        <target name="BOARD"><init-project>second</init-project></target>
        <target name="board"><init-project>lower</init-project></target>
    </chip>)");
    CKOVAPavinChip& chip = *parsed;
    struct Case {
        const char* name;
        const char* initProject;
        Files copyFiles;
    };
    const Case cases[] = {
        { "BOARD", "first", { "1.h" } },
        { "board", "lower", {} },
        { "Board", "", {} },
        { "", "", {} },
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ChipTarget target = GetTarget(chip, test.name);
        EXPECT_EQ(target.name, test.name);
        EXPECT_EQ(target.initProject, test.initProject);
        EXPECT_EQ(target.copyFiles, test.copyFiles);
    }
}
