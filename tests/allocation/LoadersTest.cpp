// Every loader with each allocation of a whole load failing in turn: the load succeeds, or fails with its error
// result, keeps nothing that its contract forbids, and neither crashes nor leaks.
#include "support/FailingAllocator.h"

#include "description/CTAVXmlReader.h"
#include "frame/CKOVApPluginFile.h"
#include "platform/MessageBox.h"
#include "stm32f7/description/CStm32HighMcuSettings.h"
#include "stm32f7/description/ChipList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Counts the boxes shown, without allocating, which the test's own collection of texts would.
class CountedBoxes {
public:
    CountedBoxes()
        : m_previous(SetMessageBoxObserver(&Count))
    {
        s_count = 0;
    }
    CountedBoxes(const CountedBoxes&) = delete;
    CountedBoxes& operator=(const CountedBoxes&) = delete;
    ~CountedBoxes() { SetMessageBoxObserver(m_previous); }

    int Count() const { return s_count; }

private:
    static int Count(const char*, const char*, UINT)
    {
        ++s_count;
        return IDOK;
    }

    static inline int s_count = 0;
    MessageBoxObserver m_previous = nullptr;
};

// Runs the check with each allocation failing in turn, from the first to the last of a whole load; the check
// makes its objects, runs the load under the allocation it is given and checks what the load left.
template <typename Check> void ForEachFailingAllocation(Check check)
{
    std::size_t calls = 0;
    check(std::size_t { 0 }, calls);
    ASSERT_GT(calls, 0u);
    for (std::size_t failing = 1; failing <= calls; ++failing) {
        SCOPED_TRACE("allocation " + std::to_string(failing) + " of " + std::to_string(calls));
        std::size_t made = 0;
        check(failing, made);
        if (::testing::Test::HasFailure())
            return; // one report is enough; the following ones would repeat it
    }
}

// The reader's report of the file, or the one text that needs no memory of its own.
bool IsReport(const std::string& error, const std::string& path)
{
    return error.rfind("XMLException Error at file \"" + path + "\", line ", 0) == 0 || error == "out of memory";
}

std::vector<std::string> ChipNames(const ChipList& list)
{
    std::vector<std::string> names;
    for (const ChipEntry& chip : list.chips)
        names.push_back(chip.name + "|" + chip.pavinFile + "|" + std::to_string(chip.targets.size()));
    return names;
}

std::vector<std::string> PluginFileTexts(const CKOVApPluginFileCpu& file)
{
    return { file.Path(), file.ClassName(), file.DllFile(), file.PavinFile(), file.CompilerDir(), file.KernelPlugin(),
        file.StyleSheet(), file.ChipFile() };
}

} // namespace

TEST(LoadersUnderFailingAllocation, XmlReaderReadsAllOrNothing)
{
    const std::string path = TQ6_TEST_DATA_DIR "/description/settings.pavin";
    CountedBoxes boxes;
    CTAVXmlReader whole(path);
    std::string wholeError;
    ASSERT_TRUE(whole.Read(wholeError)) << wholeError;
    ForEachFailingAllocation([&](std::size_t failing, std::size_t& calls) {
        CTAVXmlReader reader(path);
        std::string error;
        bool read = false;
        {
            FailingAllocation allocation(failing);
            read = reader.Read(error);
            calls = allocation.Calls();
        }
        if (read) {
            EXPECT_EQ(reader.Tree(), whole.Tree());
        } else {
            EXPECT_TRUE(reader.Tree().empty());
            EXPECT_TRUE(IsReport(error, path)) << error;
        }
    });
}

TEST(LoadersUnderFailingAllocation, ChipListFailsWithAReport)
{
    const std::string path = TQ6_TEST_DATA_DIR "/stm32f7/description/chips.xml";
    ChipList whole;
    std::string wholeError;
    ASSERT_TRUE(LoadChipList(path, whole, wholeError)) << wholeError;
    ForEachFailingAllocation([&](std::size_t failing, std::size_t& calls) {
        ChipList list;
        std::string error;
        bool loaded = false;
        {
            FailingAllocation allocation(failing);
            loaded = LoadChipList(path, list, error);
            calls = allocation.Calls();
        }
        if (loaded)
            EXPECT_EQ(ChipNames(list), ChipNames(whole));
        else
            EXPECT_TRUE(IsReport(error, path)) << error; // the chips read so far may stay
    });
}

TEST(LoadersUnderFailingAllocation, PluginFileFailsWithAReport)
{
    const std::string path = TQ6_TEST_DATA_DIR "/frame/plugin.xml";
    const PathMacroDirectories directories { "/opt/tq6", "/opt/tq6/cfg" };
    CKOVApPluginFileCpu whole;
    whole.SetMacroDirectories(directories);
    std::string wholeError;
    ASSERT_TRUE(whole.Load(path, wholeError)) << wholeError;
    ForEachFailingAllocation([&](std::size_t failing, std::size_t& calls) {
        CKOVApPluginFileCpu file;
        file.SetMacroDirectories(directories);
        std::string error;
        bool loaded = false;
        {
            FailingAllocation allocation(failing);
            loaded = file.Load(path, error);
            calls = allocation.Calls();
        }
        if (loaded)
            EXPECT_EQ(PluginFileTexts(file), PluginFileTexts(whole));
        else
            EXPECT_TRUE(IsReport(error, path)) << error; // the texts read so far may stay
    });
}

TEST(LoadersUnderFailingAllocation, ChipDescriptionLoadLeavesAnUnreadFileUntouched)
{
    // Between them, one of each part of a chip description, element kind and sub-description that the loaders
    // read, in small files of their own: each allocation of a case re-runs the case's whole load.
    struct Case {
        const char* file;
        bool subDescription; // the chip has one to load
    };
    const Case cases[] = {
        { "chip.pavin", false }, // the chip element, found among others
        { "generation.pavin", false }, // the generation lists
        { "port.pavin", true }, // the GPIO sub-description
        { "core.pavin", false }, // the core with its SysTick
        { "clock.pavin", false },
        { "driver.pavin", false }, // the USART driver
        { "usart.pavin", false }, // a USART channel, a repeated and an unknown element
        { "fsmc.pavin", false }, // the FSMC access modes, and a category whose tag differs in case
        { "controls.pavin", false }, // the controls, one of them with a list long enough to grow
        { "ether.pavin", true }, // the Ethernet, dispatch-trace and crypto sub-descriptions
        { "tmr.pavin", true },
        { "cryp.pavin", true },
    };
    CountedBoxes boxes;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.file);
        const std::string path = TQ6_TEST_DATA_DIR "/allocation/" + std::string(test.file);
        CStm32HighMcuSettings whole;
        whole.SetChipName("CHIPA");
        ASSERT_TRUE(whole.Load(path));
        ASSERT_EQ(whole.LoadSubDescriptions(path), test.subDescription);
        ForEachFailingAllocation([&](std::size_t failing, std::size_t& calls) {
            CStm32HighMcuSettings settings;
            settings.SetChipName("CHIPA");
            bool loaded = false;
            {
                FailingAllocation allocation(failing);
                loaded = settings.Load(path);
                if (loaded)
                    settings.LoadSubDescriptions(path);
                calls = allocation.Calls();
            }
            if (!loaded) {
                EXPECT_EQ(settings.ChildCount(), 0u);
                EXPECT_EQ(settings.GpioSettings().ChildCount(), 0u);
            }
        });
    }
}
