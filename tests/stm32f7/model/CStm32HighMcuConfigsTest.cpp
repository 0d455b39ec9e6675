#include "stm32f7/model/CStm32HighMcuConfigs.h"

#include "stm32f7/model/ModelFixture.h"
#include "support/TemporaryDirectory.h"
#include "support/TestFiles.h"
#include "util/DeepDirectory.h"
#include "util/FileSizeLimit.h"
#include "util/UnprivilegedProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* kFreshProject = "<Tq6Project>\n<Host name=\"host\" version=\"1\"/>\n</Tq6Project>\n";

std::string BundledDescription(const std::string& chip)
{
    return std::string(TQ6_BIN_DIR) + "/cfg/STM32F7/" + chip + ".pavin";
}

void LoadBundledChip(CStm32HighMcuSettings& settings, const std::string& chip)
{
    settings.SetChipName(chip);
    ASSERT_TRUE(settings.Load(BundledDescription(chip)));
    settings.LoadSubDescriptions(BundledDescription(chip));
}

// A container of the test chip with its defaults, as a new project starts.
struct TestChipConfigs {
    TestChipConfigs()
    {
        LoadTestChip(settings);
        configs.Reset();
        configs.LoadDefaults(settings);
    }

    CStm32HighMcuSettings settings;
    CStm32HighMcuConfigs configs { settings };
};

// Writes a fresh project file and saves the configuration into it; the file's text.
std::string SavedText(CStm32HighMcuConfigs& configs, const TemporaryDirectory& directory, bool native = true)
{
    const std::string path = directory.File(native ? "saved.qpx" : "saved.xml");
    WriteWholeFile(path, kFreshProject);
    EXPECT_TRUE(native ? configs.SaveProjectNative(path.c_str(), 0) : configs.SaveProjectXml(path.c_str(), 0));
    return ReadWholeFile(path);
}

// A project file whose CPU element holds the text; loaded into the container.
bool LoadCpuText(CStm32HighMcuConfigs& configs, const TemporaryDirectory& directory, const std::string& cpu)
{
    const std::string path = directory.File("project.qpx");
    WriteWholeFile(path, "<Tq6Project><Host/><CPU fileversion=\"301\">" + cpu + "</CPU></Tq6Project>");
    return configs.LoadProject(path.c_str(), 0);
}

} // namespace

TEST(CStm32HighMcuConfigs, ConstructionGivesResetRecordsAndEmptyLists)
{
    CStm32HighMcuSettings settings;
    CStm32HighMcuConfigs configs(settings);
    EXPECT_EQ(&configs.Description(), &settings);
    EXPECT_TRUE(configs.uarts.empty());
    EXPECT_TRUE(configs.ethernets.empty());
    EXPECT_EQ(configs.clock.pllm, 16);
    EXPECT_EQ(configs.core.priorityBits, 8);
    EXPECT_EQ(configs.gpio.moder[0], 0xA8000000u);
    EXPECT_EQ(configs.dspLog.cnt, 0);
    EXPECT_EQ(configs.cryp.crypIntlvl, 240);
}

TEST(CStm32HighMcuConfigs, LoadDefaultsTakesTheChipsDefaults)
{
    TestChipConfigs test;
    CStm32HighMcuConfigs& configs = test.configs;
    EXPECT_EQ(configs.core.priorityBits, 3);
    EXPECT_EQ(configs.clock.hsi, 15000000u);
    EXPECT_EQ(configs.gpio.afrh[1], 0x74u);
    ASSERT_EQ(configs.uarts.size(), 2u);
    EXPECT_EQ(configs.uarts[0].deviceId, "DID_TEST1");
    EXPECT_EQ(configs.uarts[1].deviceId, "DID_TEST2");
    for (const FsmcBank& bank : configs.fsmc.banks) {
        EXPECT_TRUE(bank.use);
        EXPECT_EQ(bank.addset, 15);
    }
    ASSERT_EQ(configs.ethernets.size(), 2u);
    EXPECT_EQ(configs.ethernets[1].name, "Ethernet1");
    EXPECT_EQ(configs.dspLog.timerCount, 4);
    EXPECT_EQ(configs.dspLog.cnt, 10);
    EXPECT_FALSE(configs.cryp.crypUse);

    configs.LoadDefaults(test.settings); // without a Reset between
    EXPECT_EQ(configs.uarts.size(), 4u);
    EXPECT_EQ(configs.ethernets.size(), 4u);
    EXPECT_EQ(configs.uarts[2].deviceId, "DID_TEST1");
}

TEST(CStm32HighMcuConfigs, AChipWithoutChannelsKeepsWhatItHad)
{
    CStm32HighMcuSettings settings;
    LoadTestChip(settings, "BARECHIP");
    CStm32HighMcuSettings other;
    CStm32HighMcuConfigs configs(other);
    configs.dspLog.cnt = 77;
    configs.fsmc.banks[3].addset = 5;
    configs.Reset();
    configs.LoadDefaults(settings);
    EXPECT_EQ(&configs.Description(), &settings);
    EXPECT_TRUE(configs.uarts.empty());
    EXPECT_TRUE(configs.ethernets.empty());
    EXPECT_EQ(configs.dspLog.cnt, 77) << "the trace outlives a Reset and a chip without timers";
    EXPECT_EQ(configs.fsmc.banks[3].addset, 0);
}

TEST(CStm32HighMcuConfigs, ResetKeepsTheTraceAndTheDescription)
{
    TestChipConfigs test;
    CStm32HighMcuConfigs& configs = test.configs; // every member changed first
    configs.core.priorityBits = 3;
    configs.clock.hsi = 1;
    configs.gpio.odr.fill(1);
    configs.uarts.resize(2);
    configs.fsmc.banks[0].use = true;
    configs.ethernets.resize(1);
    configs.cryp.hashUse = true;
    configs.Reset();
    EXPECT_EQ(&test.configs.Description(), &test.settings);
    EXPECT_TRUE(test.configs.uarts.empty());
    EXPECT_TRUE(test.configs.ethernets.empty());
    EXPECT_EQ(test.configs.core.priorityBits, 8);
    EXPECT_EQ(test.configs.clock.hsi, 16000000u);
    EXPECT_EQ(test.configs.gpio.odr[0], 0u);
    EXPECT_FALSE(test.configs.cryp.hashUse);
    EXPECT_EQ(test.configs.dspLog.cnt, 10);
    EXPECT_TRUE(test.configs.fsmc.banks[0].name.empty());
    EXPECT_FALSE(test.configs.fsmc.banks[0].use);
}

TEST(CStm32HighMcuConfigs, SaveAppendsTheCpuElement)
{
    TemporaryDirectory directory;
    TestChipConfigs test;
    test.configs.SetProjectChip({ "Maker", "TESTCHIP", "BOARD" });
    const std::string text = SavedText(test.configs, directory);

    EXPECT_EQ(text.substr(0, text.find('\n')), R"(<?xml version="1.0" encoding="utf-8"?>)");
    EXPECT_NE(text.find("\n  <Host name=\"host\" version=\"1\"/>\n  <CPU fileversion=\"301\" pluginversion=\"100\">\n"
                        "    <chip vendor=\"Maker\" name=\"TESTCHIP\" target=\"BOARD\"/>\n    <Core>\n      "
                        "<CFG_PREEMPTION>3</CFG_PREEMPTION>\n"),
        std::string::npos)
        << text;
    const auto tree = ParseXmlText(text);
    const auto& root = tree.get_child("Tq6Project");
    EXPECT_EQ(ChildNames(root), (std::vector<std::string> { "Host", "CPU" }));
    const auto& cpu = root.get_child("CPU");
    EXPECT_EQ(ChildNames(cpu),
        (std::vector<std::string> { "chip", "Core", "Clock", "USART", "USART", "GPIO", "GPIO", "GPIO", "FSMC", "FSMC",
            "FSMC", "FSMC", "Ethernet", "Ethernet", "DSPLOG", "Cryp" }));
    std::vector<std::string> names;
    for (const auto& [name, child] : cpu) {
        if (name == "USART" || name == "GPIO" || name == "FSMC" || name == "Ethernet" || name == "DSPLOG")
            names.push_back(child.get<std::string>("<xmlattr>.name"));
    }
    EXPECT_EQ(names,
        (std::vector<std::string> { "USART1", "USART2", "GPIOA", "GPIOB", "GPIOC", "BANK1-1", "BANK1-2", "BANK1-3",
            "BANK1-4", "Ethernet0", "Ethernet1", "DSPLOG" }));
    const auto& core = cpu.get_child("Core");
    EXPECT_EQ(ChildNames(core).size(), 4u + CPU::Balvony::CKOVACpuCortexM::DefaultExceptions().size());
    EXPECT_EQ(core.get<std::string>("CFG_SLEEP_MODE"), "true");
    EXPECT_EQ(cpu.get<std::string>("DSPLOG.<xmlattr>.enable"), "true");
    EXPECT_EQ(cpu.get<std::string>("DSPLOG.CFG_STM32F_DSPLOG_CNT"), "10");
}

TEST(CStm32HighMcuConfigs, ABareChipWritesNoDeviceElements)
{
    TemporaryDirectory directory;
    CStm32HighMcuSettings settings;
    LoadTestChip(settings, "BARECHIP");
    CStm32HighMcuConfigs configs(settings);
    configs.LoadDefaults(settings);
    const auto tree = ParseXmlText(SavedText(configs, directory));
    EXPECT_EQ(ChildNames(tree.get_child("Tq6Project.CPU")),
        (std::vector<std::string> { "chip", "Core", "Clock", "GPIO", "GPIO" }));
}

TEST(CStm32HighMcuConfigs, NativeAndXmlWriteTheSameButOnlyNativeRecomputesTheMcoOutputs)
{
    TemporaryDirectory directory;
    TestChipConfigs test;
    test.configs.clock.Calculate();
    const std::string xml = SavedText(test.configs, directory, false);
    EXPECT_EQ(test.configs.ethernets[0].mco1Output, 0u);
    const std::string native = SavedText(test.configs, directory, true);
    EXPECT_EQ(xml, native);
    EXPECT_EQ(test.configs.ethernets[0].mco1Output, 108000000u); // PLL output 216 MHz by 2
    EXPECT_EQ(test.configs.ethernets[0].mco2Output, 6250000u); // HSE 25 MHz by 4
}

TEST(CStm32HighMcuConfigs, SavingTwiceLeavesTwoCpuElementsAndLoadReadsTheFirst)
{
    TemporaryDirectory directory;
    TestChipConfigs test;
    const std::string path = directory.File("twice.qpx");
    WriteWholeFile(path, kFreshProject);
    test.configs.clock.pllm = 20;
    ASSERT_TRUE(test.configs.SaveProjectNative(path.c_str(), 0));
    test.configs.clock.pllm = 30;
    ASSERT_TRUE(test.configs.SaveProjectNative(path.c_str(), 0));
    const auto tree = ParseXmlText(ReadWholeFile(path));
    EXPECT_EQ(ChildNames(tree.get_child("Tq6Project")), (std::vector<std::string> { "Host", "CPU", "CPU" }));
    ASSERT_TRUE(test.configs.LoadProject(path.c_str(), 0));
    EXPECT_EQ(test.configs.clock.pllm, 20);
}

TEST(CStm32HighMcuConfigs, SaveFailures)
{
    TemporaryDirectory directory;
    TestChipConfigs test;
    const std::string noRoot = directory.File("other.qpx");
    WriteWholeFile(noRoot, "<Other><Host/></Other>");
    const std::string full = directory.File("full.qpx");
    WriteWholeFile(full, kFreshProject);
    const struct {
        const char* name;
        std::string path;
        std::string before;
        const char* box;
    } cases[] = {
        { "missing file", directory.File("missing.qpx"), "", "Message: cannot open file" },
        { "no Tq6Project root", noRoot, ReadWholeFile(noRoot), nullptr },
        { "no room for the CPU part", full, ReadWholeFile(full), "\", line 0\n  Message: write error" },
    };
    for (const auto& test2 : cases) {
        SCOPED_TRACE(test2.name);
        BoxCapture boxes;
        {
            FileSizeLimit limit(std::string(kFreshProject).size()); // as a full disk would stop the save
            ASSERT_TRUE(limit.IsSet());
            EXPECT_FALSE(test.configs.SaveProjectNative(test2.path.c_str(), 0));
        }
        if (test2.box) {
            ASSERT_EQ(boxes.Texts().size(), 1u);
            EXPECT_EQ(boxes.Texts()[0].rfind("XMLException Error at file \"" + test2.path + "\"", 0), 0u);
            EXPECT_NE(boxes.Texts()[0].find(test2.box), std::string::npos) << boxes.Texts()[0];
        } else {
            EXPECT_TRUE(boxes.Texts().empty());
        }
        EXPECT_EQ(ReadWholeFile(test2.path), test2.before) << "the file stays byte for byte";
    }
    EXPECT_EQ(EntryCount(directory.Path()), 2u) << "no temporary left";
}

TEST(CStm32HighMcuConfigs, SaveKeepsWhatTheUserHas)
{
    namespace fs = std::filesystem;
    const struct {
        const char* name;
        std::function<void(const TemporaryDirectory&)> make; // the user's "project.qpx" and what else they have
        std::vector<const char*> names; // every name of the project file
        bool link;
    } cases[] = {
        { "a plain file", [](const TemporaryDirectory& d) { WriteWholeFile(d.File("project.qpx"), kFreshProject); },
            { "project.qpx" }, false },
        { "a symbolic link",
            [](const TemporaryDirectory& d) {
                fs::create_directory(d.File("shared"));
                WriteWholeFile(d.File("shared/project.qpx"), kFreshProject);
                fs::create_symlink("shared/project.qpx", d.File("project.qpx"));
            },
            { "project.qpx", "shared/project.qpx" }, true },
        { "a file with another hard link",
            [](const TemporaryDirectory& d) {
                WriteWholeFile(d.File("project.qpx"), kFreshProject);
                fs::create_hard_link(d.File("project.qpx"), d.File("other.qpx"));
            },
            { "project.qpx", "other.qpx" }, false },
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        TemporaryDirectory directory;
        TestChipConfigs chip;
        test.make(directory);
        const std::string path = directory.File("project.qpx");
        ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
        const bool root = ::geteuid() == 0; // only root can give the file another owner
        if (root) {
            ASSERT_EQ(::chown(path.c_str(), 4242, 4343), 0);
        }
        const std::size_t entries = EntryCount(directory.Path());

        BoxCapture boxes;
        EXPECT_TRUE(chip.configs.SaveProjectNative(path.c_str(), 0));
        EXPECT_TRUE(boxes.Texts().empty());
        EXPECT_EQ(fs::is_symlink(path), test.link);
        const std::string saved = ReadWholeFile(path);
        EXPECT_NE(saved.find("<CPU fileversion=\"301\""), std::string::npos) << saved;
        for (const char* name : test.names) {
            EXPECT_EQ(ReadWholeFile(directory.File(name)), saved) << name;
        }
        EXPECT_EQ(fs::status(path).permissions(), fs::perms(0640));
        struct stat status { };
        ASSERT_EQ(::stat(path.c_str(), &status), 0);
        if (root) {
            EXPECT_EQ(status.st_uid, 4242u);
            EXPECT_EQ(status.st_gid, 4343u);
        }
        EXPECT_EQ(EntryCount(directory.Path()), entries) << "no temporary left";
    }
}

// A project that its user may not write is refused with the box of a file that cannot be opened for writing, and
// stays as it was; root, whom no permission stops, is stopped by a file without any write permission, as a read-only
// file stops everyone on the desktop.
TEST(CStm32HighMcuConfigs, AProjectThatItsUserMayNotWriteIsRefusedWithABox)
{
    const bool root = ::geteuid() == 0;
    const struct {
        const char* name;
        mode_t mode;
        bool unprivileged; // saved by a user without privileges ("nobody" when the test runs as root)
        bool ownedByRoot; // else by the user who saves
        bool refused;
    } cases[] = {
        { "read-only", 0444, false, false, true },
        { "read-only for its owner, writable for its group", 0464, false, false, !root },
        { "read-only, saved by its owner without privileges", 0444, true, false, true },
        { "root's, saved by another user", 0644, true, true, root },
        { "writable, saved by its owner without privileges", 0644, true, false, false },
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        TemporaryDirectory directory;
        TestChipConfigs chip;
        const std::string path = directory.File("project.qpx");
        WriteWholeFile(path, kFreshProject);
        ASSERT_EQ(::chmod(directory.Path().c_str(), 0777), 0);
        if (root && test.unprivileged && !test.ownedByRoot) {
            ASSERT_EQ(::chown(path.c_str(), kNobody, kNobody), 0);
        }
        ASSERT_EQ(::chmod(path.c_str(), test.mode), 0);
        struct stat before { };
        ASSERT_EQ(::stat(path.c_str(), &before), 0);

        const std::string box = "XMLException Error at file \"" + path + "\", line 0\n  Message: cannot open file";
        const auto save = [&] {
            BoxCapture boxes;
            if (chip.configs.SaveProjectNative(path.c_str(), 0))
                return boxes.Texts().empty() ? 0 : 3;
            return boxes.Texts() == std::vector<std::string> { box } ? 1 : 2;
        };
        const std::optional<int> status = test.unprivileged ? RunUnprivileged(save) : save();
        ::chmod(directory.Path().c_str(), 0700);
        if (!status)
            GTEST_SKIP() << "the test cannot give up root";
        EXPECT_EQ(*status, test.refused ? 1 : 0) << "0: saved; 1: refused with the box; 2: refused with other boxes; "
                                                    "3: saved with a box";
        struct stat after { };
        ASSERT_EQ(::stat(path.c_str(), &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode);
        if (test.refused) {
            EXPECT_EQ(after.st_ino, before.st_ino);
            EXPECT_EQ(ReadWholeFile(path), kFreshProject) << "byte for byte";
        }
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory.Path()), {}), 1) << "no temporary left";
    }
}

TEST(CStm32HighMcuConfigs, WhereNoNewFileCanBeMadeTheSaveWritesTheFileInPlace)
{
    const struct {
        const char* name;
        std::string fileName;
        bool readOnlyDirectory;
    } cases[] = {
        { "a path as long as the system takes with a name too short for a temporary name beside it", "p", false },
        { "a directory that allows no new file", "project.qpx", true },
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        TemporaryDirectory base;
        TestChipConfigs chip;
        const std::string directory = test.readOnlyDirectory
            ? base.Path()
            : MakeDeepDirectory(base.Path(), kLongestPath - test.fileName.size() - 1);
        ASSERT_FALSE(directory.empty());
        const std::string path = directory + "/" + test.fileName;
        WriteWholeFile(path, kFreshProject);
        ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
        ASSERT_EQ(::chmod(base.Path().c_str(), 0755), 0);
        ASSERT_EQ(::chmod(directory.c_str(), test.readOnlyDirectory ? 0555 : 0777), 0);
        struct stat before { };
        ASSERT_EQ(::stat(path.c_str(), &before), 0);
        const std::optional<int> status
            = RunUnprivileged([&] { return chip.configs.SaveProjectNative(path.c_str(), 0) ? 0 : 1; });
        ::chmod(directory.c_str(), 0700);
        if (!status)
            GTEST_SKIP() << "the test cannot give up root";
        EXPECT_EQ(*status, 0);
        EXPECT_NE(ReadWholeFile(path).find("<CPU fileversion=\"301\""), std::string::npos);
        struct stat after { };
        ASSERT_EQ(::stat(path.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino) << "written in place";
        EXPECT_EQ(EntryCount(directory), 1u) << "no temporary left";
    }
}

TEST(CStm32HighMcuConfigs, LoadFailures)
{
    TemporaryDirectory directory;
    const struct {
        const char* name;
        const char* text; // null: no file
        bool box;
    } cases[] = {
        { "missing file", nullptr, true },
        { "not XML", "<Tq6Project>", true },
        { "other root", "<Other><CPU><Core/></CPU></Other>", false },
        { "empty root", "<Tq6Project/>", false },
        { "no CPU", "<Tq6Project><Host/></Tq6Project>", false },
        { "empty CPU", "<Tq6Project><CPU/><CPU fileversion=\"1\"><Core/></CPU></Tq6Project>", false },
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        TestChipConfigs chip;
        chip.configs.clock.pllm = 7;
        const std::string path = directory.File("load.qpx");
        std::filesystem::remove(path);
        if (test.text)
            WriteWholeFile(path, test.text);
        BoxCapture boxes;
        EXPECT_FALSE(chip.configs.LoadProject(path.c_str(), 0));
        EXPECT_EQ(boxes.Texts().size(), test.box ? 1u : 0u);
        EXPECT_EQ(chip.configs.clock.pllm, 7) << "the configuration is unchanged";
        EXPECT_EQ(chip.configs.uarts.size(), 2u);
    }
}

TEST(CStm32HighMcuConfigs, ACpuWithoutCoreFailsAfterTheReset)
{
    TemporaryDirectory directory;
    TestChipConfigs test;
    test.configs.clock.pllm = 7;
    EXPECT_FALSE(
        LoadCpuText(test.configs, directory, "<Clock><CFG_STM32F_CLOCK_PLLM>9</CFG_STM32F_CLOCK_PLLM></Clock>"));
    EXPECT_EQ(test.configs.clock.pllm, 16);
    EXPECT_EQ(test.configs.core.priorityBits, 3) << "the description's core";
}

TEST(CStm32HighMcuConfigs, EveryLoadLeavesOneListEntryPerChannel)
{
    TemporaryDirectory directory;
    const struct {
        const char* name;
        const char* cpu;
        bool read;
        const char* secondDeviceId; // of USART channel 2
    } cases[] = {
        { "no Core", R"(<USART name="USART1" enable="true"/><Ethernet name="Ethernet0"/>)", false, "DID_TEST2" },
        { "no Core, only a Clock", "<Clock><CFG_STM32F_CLOCK_PLLM>9</CFG_STM32F_CLOCK_PLLM></Clock>", false,
            "DID_TEST2" },
        { "a core in another case", "<core/><USART/><USART/><USART/>", false, "DID_TEST2" },
        { "an empty Core", "<Core/>", true, "DID_TEST2" },
        { "an empty Core and surplus channels", "<Core/><USART/><USART/><USART/><Ethernet name=\"a\"/>", true, "" },
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        TestChipConfigs chip;
        EXPECT_EQ(LoadCpuText(chip.configs, directory, test.cpu), test.read);
        ASSERT_EQ(chip.configs.uarts.size(), 2u);
        ASSERT_EQ(chip.configs.ethernets.size(), 2u);
        EXPECT_EQ(chip.configs.uarts[1].deviceId, test.secondDeviceId);
        EXPECT_EQ(chip.configs.ethernets[1].name, "Ethernet1") << "the description's default";
    }
}

TEST(CStm32HighMcuConfigs, ASaveThatWouldDropSectionsOfTheLoadedProjectIsRefused)
{
    TemporaryDirectory directory;
    const std::string project = directory.File("full.qpx");
    {
        TestChipConfigs full;
        WriteWholeFile(project, kFreshProject);
        ASSERT_TRUE(full.configs.SaveProjectNative(project.c_str(), 0));
    }
    const std::string fullText = ReadWholeFile(project);
    const std::string chipFile = directory.File("chip.pavin");
    const std::vector<std::string> all { "USART", "GPIO", "FSMC", "Ethernet", "DSPLOG", "Cryp" };
    const struct {
        const char* name;
        const char* chip;
        const char* description; // null: none loaded
        std::vector<std::string> unwritable;
    } cases[] = {
        { "no description", "TESTCHIP", nullptr, all },
        { "no chips element", "TESTCHIP", "<Settings><Configurations/></Settings>", all },
        { "no chip element", "TESTCHIP", "<Settings><chips/></Settings>", all },
        { "chip not described", "OTHER", "<Settings><chips><chip name=\"TESTCHIP\"/></chips></Settings>", all },
        { "no peripheral element", "TESTCHIP", "<Settings><chips><chip name=\"TESTCHIP\"/></chips></Settings>", all },
        { "only some counts", "TESTCHIP",
            "<Settings><chips><chip name=\"TESTCHIP\"><peripheral port=\"1\" usart=\"1\" "
            "fsmc=\"0\"/></chip></chips></Settings>",
            { "Ethernet", "DSPLOG", "Cryp" } },
        { "a chip without the devices", "TESTCHIP",
            "<Settings><chips><chip name=\"TESTCHIP\"><peripheral port=\"0\" usart=\"0\" fsmc=\"0\" ether=\"0\" "
            "tmr=\"0\" cryp=\"0\"/></chip></chips></Settings>",
            {} },
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        CStm32HighMcuSettings settings;
        settings.SetChipName(test.chip);
        if (test.description) {
            WriteWholeFile(chipFile, test.description);
            ASSERT_TRUE(settings.Load(chipFile));
        }
        CStm32HighMcuConfigs configs(settings);
        configs.LoadDefaults(settings);
        ASSERT_TRUE(configs.LoadProject(project.c_str(), 0));
        EXPECT_EQ(configs.UnwritableSections(), test.unwritable);

        const std::string target = directory.File("target.qpx");
        WriteWholeFile(target, kFreshProject);
        BoxCapture boxes;
        EXPECT_EQ(configs.SaveProjectNative(target.c_str(), 0), test.unwritable.empty());
        EXPECT_EQ(configs.SaveProjectXml(target.c_str(), 0), test.unwritable.empty());
        EXPECT_TRUE(boxes.Texts().empty()) << "the document says why";
        if (!test.unwritable.empty()) {
            EXPECT_EQ(ReadWholeFile(target), kFreshProject) << "the file stays byte for byte";
        }

        configs.Reset();
        EXPECT_TRUE(configs.UnwritableSections().empty()) << "a new project has no sections to keep";
    }
    EXPECT_EQ(ReadWholeFile(project), fullText);
}

TEST(CStm32HighMcuConfigs, TheSectionsToKeepAreThoseTheLoadReads)
{
    TemporaryDirectory directory;
    const struct {
        const char* name;
        const char* cpu;
        std::vector<std::string> unwritable;
    } cases[] = {
        { "core and clock only", "<Core/><Clock><CFG_STM32F_CLOCK_PLLM>9</CFG_STM32F_CLOCK_PLLM></Clock>", {} },
        { "empty device elements", "<Core/><GPIO/><FSMC/><FMC/><Ethernet/><DSPLOG/><Cryp/>", {} },
        { "an empty USART element is an entry", "<Core/><USART/>", { "USART" } },
        { "FMC is FSMC", R"(<Core/><FMC name="m"/><Cryp><x/></Cryp>)", { "FSMC", "Cryp" } },
        { "no Core", R"(<GPIO><odr>1</odr></GPIO><DSPLOG enable="true"/>)", { "GPIO", "DSPLOG" } },
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        CStm32HighMcuSettings settings;
        CStm32HighMcuConfigs configs(settings);
        LoadCpuText(configs, directory, test.cpu);
        EXPECT_EQ(configs.UnwritableSections(), test.unwritable);
    }
}

TEST(CStm32HighMcuConfigs, LoadFallbacks)
{
    TemporaryDirectory directory;
    using Check = std::function<void(const CStm32HighMcuConfigs&)>;
    const struct {
        const char* name;
        std::string cpu;
        Check check;
    } cases[] = {
        { "a bare Core", "<Core/>",
            [](const CStm32HighMcuConfigs& c) {
                EXPECT_EQ(c.core.priorityBits, 4);
                EXPECT_TRUE(c.core.systickUsed);
                EXPECT_EQ(c.core.systickLevel, 255);
                EXPECT_TRUE(c.core.exceptions.empty());
                EXPECT_EQ(c.core.maxInterruptNumber, 0x70);
                EXPECT_EQ(c.core.systickDriver.initFunction, "_test_systick_init");
                EXPECT_EQ(c.clock.pllm, 16) << "no Clock: reset values";
                EXPECT_EQ(c.clock.hsi, 16000000u);
                ASSERT_EQ(c.uarts.size(), 2u) << "one entry per channel of the chip";
                EXPECT_EQ(c.uarts[0].deviceId, "DID_TEST1");
                ASSERT_EQ(c.ethernets.size(), 2u);
                EXPECT_EQ(c.ethernets[0].intlvl, 176) << "the description's channels";
                EXPECT_FALSE(c.fsmc.banks[0].use) << "no FSMC: reset values";
                EXPECT_EQ(c.dspLog.cnt, 10) << "no DSPLOG: as it was";
                EXPECT_EQ(c.gpio.afrh[1], 0u) << "no GPIO: the reset image";
            } },
        { "signed, unsigned and 64-bit values with a plus sign",
            "<Core><CFG_PREEMPTION>+3</CFG_PREEMPTION><CFG_SYSTICK_INTLVL> +16 </CFG_SYSTICK_INTLVL></Core>"
            "<Clock><CFG_STM32F_CLOCK_HSE>+25000000</CFG_STM32F_CLOCK_HSE><CFG_STM32F_CLOCK_PLLM>+9</"
            "CFG_STM32F_CLOCK_PLLM>"
            "</Clock>",
            [](const CStm32HighMcuConfigs& c) {
                EXPECT_EQ(c.core.priorityBits, 3);
                EXPECT_EQ(c.core.systickLevel, 16);
                EXPECT_EQ(c.clock.hse, 25000000u);
                EXPECT_EQ(c.clock.pllm, 9);
            } },
        { "exceptions in file order",
            R"(<Core><Exception no="11" type="SVCall" hdr="h" default="d"/><Exception/></Core>)",
            [](const CStm32HighMcuConfigs& c) {
                ASSERT_EQ(c.core.exceptions.size(), 2u);
                EXPECT_EQ(c.core.exceptions[0].number, 11);
                EXPECT_EQ(c.core.exceptions[0].type, "SVCall");
                EXPECT_EQ(c.core.exceptions[0].userHandler, "h");
                EXPECT_EQ(c.core.exceptions[0].defaultHandler, "d");
                EXPECT_EQ(c.core.exceptions[1].number, 0);
                EXPECT_EQ(c.core.exceptions[1].type, "");
            } },
        { "empty and named USART elements", R"(<Core/><USART/><USART name="USART2"/>)",
            [](const CStm32HighMcuConfigs& c) {
                ASSERT_EQ(c.uarts.size(), 2u);
                EXPECT_EQ(c.uarts[0].deviceId, "");
                EXPECT_EQ(c.uarts[0].intlvl, 240);
                EXPECT_EQ(c.uarts[1].deviceId, "DID_USART");
                EXPECT_EQ(c.uarts[1].name, "USART2");
            } },
        { "surplus USART and Ethernet elements",
            R"(<Core/><USART name="a"/><USART name="b"/><USART name="c"/><Ethernet name="x"/><Ethernet name="y"/><Ethernet name="z"/>)",
            [](const CStm32HighMcuConfigs& c) {
                ASSERT_EQ(c.uarts.size(), 2u);
                EXPECT_EQ(c.uarts[1].name, "b");
                ASSERT_EQ(c.ethernets.size(), 2u);
                EXPECT_EQ(c.ethernets[1].name, "y");
            } },
        { "fewer Ethernet elements", R"(<Core/><Ethernet name="mine" enable="true"/><Ethernet/>)",
            [](const CStm32HighMcuConfigs& c) {
                ASSERT_EQ(c.ethernets.size(), 2u);
                EXPECT_EQ(c.ethernets[0].name, "mine");
                EXPECT_TRUE(c.ethernets[0].use);
                EXPECT_EQ(c.ethernets[0].mii, 0);
                EXPECT_EQ(c.ethernets[1].name, "Ethernet1") << "the description's channel 1";
            } },
        { "an empty Ethernet element", R"(<Core/><Ethernet/>)",
            [](const CStm32HighMcuConfigs& c) {
                ASSERT_EQ(c.ethernets.size(), 2u);
                EXPECT_EQ(c.ethernets[0].intlvl, 176);
            } },
        { "GPIO elements fill ports in order",
            R"(<Core/><GPIO name="GPIOC"><moder>0x1</moder></GPIO><GPIO/><GPIO name="x"><moder>0x2</moder></GPIO>)",
            [](const CStm32HighMcuConfigs& c) {
                EXPECT_EQ(c.gpio.moder[0], 1u);
                EXPECT_EQ(c.gpio.moder[1], 2u);
                EXPECT_EQ(c.gpio.pupdr[0], 0x64000000u);
            } },
        { "FSMC and FMC banks",
            R"(<Core/><FMC name="m" enable="true"/><FSMC><CFG_STM32F_FSMC_MWID>2</CFG_STM32F_FSMC_MWID></FSMC>)",
            [](const CStm32HighMcuConfigs& c) {
                EXPECT_TRUE(c.fsmc.banks[0].use);
                EXPECT_EQ(c.fsmc.banks[0].name, "m");
                EXPECT_EQ(c.fsmc.banks[1].mwid, 2);
                EXPECT_EQ(c.fsmc.banks[2].mwid, 1);
            } },
        { "DSPLOG and Cryp, the second over the first",
            R"(<Core/><DSPLOG enable="true"/><Cryp><CFG_STM32F_CRYP_USE>true</CFG_STM32F_CRYP_USE></Cryp>)"
            R"(<Cryp><CFG_STM32F_HASH_USE>1</CFG_STM32F_HASH_USE></Cryp>)",
            [](const CStm32HighMcuConfigs& c) {
                EXPECT_TRUE(c.dspLog.use);
                EXPECT_EQ(c.dspLog.cnt, 2);
                EXPECT_EQ(c.dspLog.name, "DSPLOG");
                EXPECT_EQ(c.dspLog.timerCount, 4);
                EXPECT_FALSE(c.cryp.crypUse);
                EXPECT_TRUE(c.cryp.hashUse);
            } },
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        TestChipConfigs chip;
        ASSERT_TRUE(LoadCpuText(chip.configs, directory, test.cpu));
        test.check(chip.configs);
    }
}

TEST(CStm32HighMcuConfigs, SurplusGpioAndFsmcElementsArePassedOver)
{
    TemporaryDirectory directory;
    TestChipConfigs chip;
    std::string cpu = "<Core/>";
    for (int port = 0; port < 13; ++port)
        cpu += "<GPIO><odr>" + std::to_string(port + 1) + "</odr></GPIO>";
    for (int bank = 0; bank < 6; ++bank)
        cpu += "<FSMC><CFG_STM32F_FSMC_ADDSET>" + std::to_string(bank + 1) + "</CFG_STM32F_FSMC_ADDSET></FSMC>";
    ASSERT_TRUE(LoadCpuText(chip.configs, directory, cpu));
    EXPECT_EQ(chip.configs.gpio.odr[10], 11u);
    EXPECT_EQ(chip.configs.fsmc.banks[3].addset, 4);
}

TEST(CStm32HighMcuConfigs, TheThreeDefaultsStayApart)
{
    TemporaryDirectory directory;
    CStm32HighMcuSettings settings;
    LoadBundledChip(settings, "STM32F746NG");
    CStm32HighMcuConfigs reset(settings);
    CStm32HighMcuConfigs described(settings);
    described.LoadDefaults(settings);
    CStm32HighMcuConfigs read(settings);
    read.LoadDefaults(settings);
    ASSERT_TRUE(LoadCpuText(read, directory,
        R"(<Core/><Clock><x/></Clock><USART name="USART1"/><FSMC name="BANK1-1"/><Ethernet name="Ethernet0"/><DSPLOG name="DSPLOG"/>)"));
    reset.uarts.emplace_back();
    reset.ethernets.emplace_back();

    using Field = std::function<std::int64_t(const CStm32HighMcuConfigs&)>;
    const struct {
        const char* name;
        Field field;
        std::int64_t reset, description, readDefault;
    } cases[] = {
        { "priority bits", [](auto& c) { return c.core.priorityBits; }, 8, 4, 4 },
        { "SysTick level", [](auto& c) { return c.core.systickLevel; }, 255, 240, 255 },
        { "HSE", [](auto& c) { return static_cast<std::int64_t>(c.clock.hse); }, 26000000, 25000000, 26000000 },
        { "PLLM", [](auto& c) { return c.clock.pllm; }, 16, 25, 16 },
        { "PLLON", [](auto& c) { return c.clock.pllon; }, 0, 1, 0 },
        { "HPRE", [](auto& c) { return c.clock.hpre; }, 1, 1, 1 },
        { "PPRE2", [](auto& c) { return c.clock.ppre2; }, 1, 2, 1 },
        { "USART HARDFLOW", [](auto& c) { return c.uarts[0].hardflow; }, 1, 0, 1 },
        { "USART device id", [](auto& c) { return static_cast<std::int64_t>(c.uarts[0].deviceId.size()); }, 0, 10, 9 },
        { "FSMC ADDSET", [](auto& c) { return c.fsmc.banks[0].addset; }, 0, 10, 0 },
        { "Ethernet MII", [](auto& c) { return c.ethernets[0].mii; }, 1, 1, 0 },
        { "Ethernet PHYID", [](auto& c) { return c.ethernets[0].phyid; }, 1, 0, 1 },
        { "Ethernet CLKSRC", [](auto& c) { return c.ethernets[0].clksrc; }, 1, 0, 1 },
        { "Ethernet MCO2PRE", [](auto& c) { return c.ethernets[0].mco2pre; }, 1, 5, 1 },
        { "DSPLOG CNT", [](auto& c) { return c.dspLog.cnt; }, 0, 256, 2 },
        { "DSPLOG TMR", [](auto& c) { return c.dspLog.tmr; }, 1, 2, 1 },
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(test.field(reset), test.reset);
        EXPECT_EQ(test.field(described), test.description);
        EXPECT_EQ(test.field(read), test.readDefault);
    }
}

TEST(CStm32HighMcuConfigs, SaveThenLoadGivesTheConfigurationBackForEveryBundledChip)
{
    const struct {
        const char* chip;
        std::vector<std::size_t> counts; // USART, GPIO, FSMC, Ethernet, DSPLOG, Cryp elements
    } cases[] = {
        { "STM32F746NG", { 8, 11, 4, 1, 1, 0 } },
        { "STM32F756NG", { 8, 11, 4, 1, 1, 1 } },
        { "STM32F767ZI", { 8, 8, 4, 1, 1, 0 } },
        { "STM32F722ZE", { 8, 8, 4, 0, 1, 0 } },
    };
    for (const auto& test : cases) {
        const char* chip = test.chip;
        SCOPED_TRACE(chip);
        TemporaryDirectory directory;
        CStm32HighMcuSettings settings;
        LoadBundledChip(settings, chip);
        CStm32HighMcuConfigs saved(settings);
        saved.LoadDefaults(settings);
        saved.core.exceptions.front().userHandler = "my_nmi";
        saved.clock.pllq = 8;
        saved.uarts.back().use = true;
        saved.gpio.afrl[1] = 0x12345678;
        saved.fsmc.banks[2].datast = 99;
        saved.dspLog.use = true;
        saved.cryp.hashUse = true;
        for (CEthernet& ethernet : saved.ethernets)
            ethernet.txbuffer = 9;
        saved.SetProjectChip({ "STMicroelectronics", chip, "-" });
        const std::string first = SavedText(saved, directory);
        const auto names = ChildNames(ParseXmlText(first).get_child("Tq6Project.CPU"));
        std::vector<std::size_t> counts;
        for (const char* name : { "USART", "GPIO", "FSMC", "Ethernet", "DSPLOG", "Cryp" })
            counts.push_back(static_cast<std::size_t>(std::count(names.begin(), names.end(), name)));
        EXPECT_EQ(counts, test.counts);

        CStm32HighMcuConfigs loaded(settings);
        loaded.LoadDefaults(settings);
        ASSERT_TRUE(loaded.LoadProject(directory.File("saved.qpx").c_str(), 0));
        loaded.SetProjectChip({ "STMicroelectronics", chip, "-" });
        EXPECT_EQ(SavedText(loaded, directory), first);
        EXPECT_EQ(loaded.core.exceptions.front().userHandler, "my_nmi");
        EXPECT_EQ(loaded.uarts.size(), saved.uarts.size());
        EXPECT_EQ(loaded.uarts.back().name, "USART" + std::to_string(saved.uarts.size()));
        EXPECT_EQ(loaded.fsmc.banks[2].name, settings.GetPeripheralCount("fsmc") > 0 ? "BANK1-3" : "");
        EXPECT_EQ(loaded.clock.hsi, 16000000u);
        EXPECT_EQ(loaded.dspLog.timerCount, settings.GetPeripheralCount("tmr"));
        EXPECT_EQ(loaded.cryp.hashUse, settings.GetPeripheralCount("cryp") > 0);
        EXPECT_EQ(loaded.core.systickDriver.initFunction, saved.core.systickDriver.initFunction);
    }
}
