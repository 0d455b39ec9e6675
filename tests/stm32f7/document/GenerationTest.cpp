#include "stm32f7/document/CStm32HighMcuDocument.h"

#include "support/BackupDirectory.h"
#include "support/TemporaryDirectory.h"
#include "support/TestFiles.h"
#include "util/DeepDirectory.h"
#include "util/InjectedFault.h"
#include "util/SmallFileSystem.h"

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

const std::string kData = TQ6_TEST_DATA_DIR "/stm32f7/document/generation";

using LogLines = std::vector<std::pair<int, std::string>>;

LogLines s_log;

void Record(const LogRecord* record)
{
    EXPECT_EQ(record->reserved, 0);
    EXPECT_EQ(record->length, static_cast<std::int32_t>(std::string(record->text).size()));
    s_log.emplace_back(record->kind, std::string(record->text, static_cast<std::size_t>(record->length)));
}

// Scripts lie below the fixture directory as they lie below the plug-in's; $(TQ6_CFG) stands for it too.
class GenerationHost final : public DocumentHost {
public:
    explicit GenerationHost(const std::string& target, const std::string& pluginDirectory = kData)
        : m_target(target)
        , m_pluginDirectory(pluginDirectory)
    {
    }
    ProjectChip ChipIdentity() const override { return { "Maker", "GENCHIP", m_target }; }
    std::string StyleSheet() const override { return std::string(); }
    WORD LanguageId() const override { return 1041; }
    std::string LoadResourceString(UINT id) const override
    {
        return id == 121 ? "成功" : id == 122 ? "失敗" : std::string();
    }
    int CpuId() const override { return 0; }
    std::string CoreName() const override { return {}; }
    CKOVApApp* HostConnection() override { return nullptr; }
    LRESULT SendHostMessage(UINT, WPARAM, LPARAM) override { return 0; }
    std::string PluginDirectory() const override { return m_pluginDirectory; }
    std::string ExpandPath(const std::string& path) const override
    {
        std::string expanded = path;
        const std::string macro = "$(TQ6_CFG)";
        if (expanded.compare(0, macro.size(), macro) == 0)
            expanded.replace(0, macro.size(), kData);
        for (char& character : expanded)
            character = character == '\\' ? '/' : character;
        return expanded;
    }

private:
    std::string m_target;
    std::string m_pluginDirectory;
};

struct GenerationFixture {
    explicit GenerationFixture(const std::string& target = "-", const std::string& description = "/GENCHIP.pavin")
        : document(std::make_unique<GenerationHost>(target))
    {
        s_log.clear();
        EXPECT_TRUE(document.LoadDescription(kData + description));
    }

    void UseNothing()
    {
        CStm32HighMcuConfigs& configs = document.Configs();
        configs.core.systickUsed = false;
        for (CUart& uart : configs.uarts)
            uart.use = false;
        for (CEthernet& ethernet : configs.ethernets)
            ethernet.use = false;
        configs.dspLog.use = false;
        configs.cryp.crypUse = false;
        configs.cryp.hashUse = false;
    }

    void UseEverything()
    {
        CStm32HighMcuConfigs& configs = document.Configs();
        configs.core.systickUsed = true;
        for (CUart& uart : configs.uarts)
            uart.use = true;
        for (CEthernet& ethernet : configs.ethernets)
            ethernet.use = true;
        configs.dspLog.use = true;
        configs.cryp.crypUse = true;
        configs.cryp.hashUse = true;
    }

    std::string Out(const std::string& name) const { return output.File(name); }
    std::pair<int, std::string> Done(const std::string& name) const { return { 1, Out(name) + " :成功" }; }

    TemporaryDirectory output;
    CStm32HighMcuDocument document;
};

} // namespace

TEST(Generation, RunsEveryListInOrderWithEveryDeviceUsed)
{
    GenerationFixture fixture("BOARD");
    fixture.UseEverything();
    ASSERT_EQ(fixture.document.Configs().uarts.size(), 2u);
    ASSERT_EQ(fixture.document.Configs().ethernets.size(), 2u);
    EXPECT_EQ(fixture.document.Generate(fixture.output.Path(), Record), 0);
    const LogLines expected = {
        fixture.Done("desc_first.c"),
        fixture.Done("desc_second.h"),
        fixture.Done("desc.h"),
        fixture.Done("board.h"),
        fixture.Done("chip.c"),
        fixture.Done("systick.c"),
        fixture.Done("ddr_systick.c"),
        fixture.Done("uart.c"), // once for both channels
        fixture.Done("ddr_uart.c"),
        fixture.Done("ddr_uart.h"),
        fixture.Done("ether0.c"),
        fixture.Done("ddr_ether.c"),
        fixture.Done("ether1.c"),
        fixture.Done("ddr_ether.c"), // up to date by now, which counts as done
        fixture.Done("dsplog.c"),
        fixture.Done("ddr_dsplog.c"),
        fixture.Done("cryp.c"),
        fixture.Done("ddr_cryp.c"),
        fixture.Done("hash.c"),
        fixture.Done("ddr_hash.c"),
    };
    EXPECT_EQ(s_log, expected);

    // The two scripts of the description's list share a state; every other list starts afresh.
    const struct {
        const char* file;
        const char* count;
    } outputs[] = {
        { "desc_first.c", "1\n" },
        { "desc_second.h", "2\n" },
        { "chip.c", "1\n" },
        { "systick.c", "1\n" },
        { "uart.c", "1\n" },
        { "ether0.c", "1\n" },
        { "ether1.c", "1\n" },
        { "dsplog.c", "1\n" },
        { "cryp.c", "1\n" },
        { "hash.c", "1\n" },
    };
    for (const auto& test : outputs) {
        SCOPED_TRACE(test.file);
        EXPECT_EQ(ReadWholeFile(fixture.Out(test.file)), test.count);
    }
    EXPECT_EQ(ReadWholeFile(fixture.Out("ddr_uart.h")), ReadWholeFile(kData + "/src/ddr_uart.h"));
    EXPECT_FALSE(std::filesystem::exists(fixture.Out("other.h"))) << "another target's file";
    EXPECT_FALSE(std::filesystem::exists(fixture.Out("chip_own.h"))) << "the chip element's own list";
}

TEST(Generation, WithNothingUsedAndNoTargetOnlyTheDescriptionAndTheChipRun)
{
    GenerationFixture fixture;
    fixture.UseNothing();
    fixture.document.Generate(fixture.output.Path(), Record);
    const LogLines expected = {
        fixture.Done("desc_first.c"),
        fixture.Done("desc_second.h"),
        fixture.Done("desc.h"),
        fixture.Done("chip.c"),
    };
    EXPECT_EQ(s_log, expected);
}

TEST(Generation, OneUsedChannelOfEachKindRunsItsDriver)
{
    GenerationFixture fixture("");
    fixture.UseNothing();
    fixture.document.Configs().uarts[1].use = true;
    fixture.document.Configs().ethernets[1].use = true;
    fixture.document.Configs().cryp.hashUse = true;
    fixture.document.Generate(fixture.output.Path(), Record);
    const LogLines expected = {
        fixture.Done("desc_first.c"),
        fixture.Done("desc_second.h"),
        fixture.Done("desc.h"),
        fixture.Done("chip.c"),
        fixture.Done("uart.c"),
        fixture.Done("ddr_uart.c"),
        fixture.Done("ddr_uart.h"),
        fixture.Done("ether1.c"),
        fixture.Done("ddr_ether.c"),
        fixture.Done("hash.c"),
        fixture.Done("ddr_hash.c"),
    };
    EXPECT_EQ(s_log, expected);
}

TEST(Generation, CryptoUsedWithoutItsDescriptionGeneratesNothingForIt)
{
    GenerationFixture fixture("-", "/nocrypto/GENCHIP.pavin");
    fixture.UseNothing();
    fixture.document.Configs().cryp.crypUse = true;
    fixture.document.Configs().cryp.hashUse = true;
    fixture.document.Generate(fixture.output.Path(), Record);
    EXPECT_TRUE(s_log.empty());
}

TEST(Generation, AFailingScriptIsLoggedAndTheNextStillRuns)
{
    GenerationFixture fixture;
    EXPECT_FALSE(fixture.document.RunScriptFiles(
        { "lua\\fail.c.lua", "lua\\missing", "lua/desc_first.c.lua" }, Record, fixture.output.Path()));
    const LogLines expected = {
        { 1, fixture.Out("fail.c") + " :失敗" },
        { 3, "" }, // Lua shortens a long script path: checked below
        { 1, fixture.Out("missing") + " :失敗" },
        { 3, "\tcannot open " + kData + "/lua/missing: No such file or directory" },
        fixture.Done("desc_first.c"),
    };
    ASSERT_EQ(s_log.size(), expected.size());
    const std::string message = "/lua/fail.c.lua:4: attempt to index local 'missing' (a nil value)";
    EXPECT_EQ(s_log[1].first, 3);
    EXPECT_EQ(s_log[1].second.substr(0, 1), "\t");
    EXPECT_EQ(s_log[1].second.substr(s_log[1].second.size() - message.size()), message);
    s_log[1] = expected[1];
    EXPECT_EQ(s_log, expected);
    EXPECT_EQ(ReadWholeFile(fixture.Out("desc_first.c")), "2\n") << "the failed script's count stays in the state";
    EXPECT_TRUE(fixture.document.RunScriptFiles({}, Record, fixture.output.Path()));
    EXPECT_EQ(s_log.size(), expected.size()) << "an empty list logs nothing";
}

TEST(Generation, AScriptThatNeverEndsIsStoppedAndTheNextStillRuns)
{
    GenerationFixture fixture;
    EXPECT_FALSE(fixture.document.RunScriptFiles(
        { "lua\\endless.c.lua", "lua/desc_first.c.lua" }, Record, fixture.output.Path()));
    const LogLines expected = {
        { 1, fixture.Out("endless.c") + " :失敗" },
        { 3,
            "\t" + kData
                + "/lua/endless.c.lua: stopped after 100000000 Lua instructions, far more than generation "
                  "needs; the script does not seem to end" },
        fixture.Done("desc_first.c"),
    };
    EXPECT_EQ(s_log, expected);
    EXPECT_EQ(ReadWholeFile(fixture.Out("desc_first.c")), "2\n") << "the same state runs the next script";
}

TEST(Generation, CopiesOnlyWhatIsMissingOrOlder)
{
    GenerationFixture fixture;
    const std::string source = kData + "/src/desc.h";
    const auto sourceTime = std::filesystem::last_write_time(source);
    const std::string newer = fixture.Out("desc.h");
    WriteWholeFile(newer, "edited");
    std::filesystem::last_write_time(newer, sourceTime + std::chrono::hours(1));
    const std::string older = fixture.Out("board.h");
    WriteWholeFile(older, "old");
    std::filesystem::last_write_time(older, sourceTime - std::chrono::hours(1));

    EXPECT_FALSE(fixture.document.CopyOutputFiles(Record, fixture.output.Path(),
        { "$(TQ6_CFG)\\src\\desc.h", "$(TQ6_CFG)\\src\\board.h", "$(TQ6_CFG)\\src\\absent.h",
            "$(TQ6_CFG)\\src\\ddr_uart.c" }));
    const LogLines expected = {
        fixture.Done("desc.h"),
        fixture.Done("board.h"),
        { 1, fixture.Out("absent.h") + " :失敗" },
        { 3, "\t" + kData + "/src/absent.h" },
        fixture.Done("ddr_uart.c"),
    };
    EXPECT_EQ(s_log, expected);
    EXPECT_EQ(ReadWholeFile(newer), "edited") << "a newer destination is left alone";
    EXPECT_EQ(ReadWholeFile(older), ReadWholeFile(kData + "/src/board.h"));
    EXPECT_EQ(std::filesystem::last_write_time(older), std::filesystem::last_write_time(kData + "/src/board.h"));
    EXPECT_EQ(ReadWholeFile(fixture.Out("ddr_uart.c")), ReadWholeFile(kData + "/src/ddr_uart.c"));
}

// What cannot take a copy is a failed copy, logged with its reason, however new it is; a copy whose path is as long as
// the system takes is made.
TEST(Generation, EveryDestinationThatTheSystemTakesIsCopiedAndNothingElse)
{
    GenerationFixture fixture;
    const std::string source = kData + "/src/desc.h";
    const std::string directory = fixture.Out("desc.h");
    ASSERT_TRUE(std::filesystem::create_directory(directory));
    std::filesystem::last_write_time(directory, std::filesystem::last_write_time(source) + std::chrono::hours(1));
    const std::string deep = MakeDeepDirectory(fixture.output.Path(), kLongestPath - std::string("/board.h").size());
    ASSERT_FALSE(deep.empty());

    EXPECT_FALSE(fixture.document.CopyOutputFiles(Record, fixture.output.Path(), { "$(TQ6_CFG)\\src\\desc.h" }));
    EXPECT_TRUE(fixture.document.CopyOutputFiles(Record, deep, { "$(TQ6_CFG)\\src\\board.h" }));
    const LogLines expected = {
        { 1, directory + " :失敗" },
        { 3, "\tcannot write \"" + directory + "\": " + std::strerror(EISDIR) },
        { 1, deep + "/board.h :成功" },
    };
    EXPECT_EQ(s_log, expected);
    EXPECT_EQ(ReadWholeFile(deep + "/board.h"), ReadWholeFile(kData + "/src/board.h"));
}

TEST(Generation, ACopyOntoItsOwnSourceSucceedsWithoutCopying)
{
    TemporaryDirectory directory;
    const std::string file = directory.File("self.h");
    WriteWholeFile(file, "kept");
    GenerationFixture fixture;
    EXPECT_TRUE(fixture.document.CopyOutputFiles(Record, directory.Path(), { file }));
    const LogLines expected = { { 1, file + " :成功" } };
    EXPECT_EQ(s_log, expected);
    EXPECT_EQ(ReadWholeFile(file), "kept");
}

namespace {

constexpr const char* kOldCopy = "/* the user's own */\n";
constexpr std::int64_t kOldCopySeconds = 1000000000; // older than any source

std::int64_t ModifiedSeconds(const std::string& path)
{
    struct stat status { };
    return ::stat(path.c_str(), &status) == 0 ? static_cast<std::int64_t>(status.st_mtim.tv_sec) : -1;
}

// An older copy of board.h in the output directory; in place, it has another hard link.
struct OlderCopy {
    explicit OlderCopy(bool inPlace)
        : destination(fixture.Out("board.h"))
    {
        WriteWholeFile(destination, kOldCopy);
        const struct timespec times[2] = { { kOldCopySeconds, 0 }, { kOldCopySeconds, 0 } };
        EXPECT_EQ(::utimensat(AT_FDCWD, destination.c_str(), times, 0), 0);
        if (inPlace)
            std::filesystem::create_hard_link(destination, fixture.Out("other.h"));
        entries = EntryCount(fixture.output.Path());
    }

    bool Copy() { return fixture.document.CopyOutputFiles(Record, fixture.output.Path(), { kBoard }); }

    static constexpr const char* kBoard = "$(TQ6_CFG)\\src\\board.h";
    GenerationFixture fixture; // before the backups change where temporary directories go
    BackupDirectory backups;
    std::string destination;
    std::size_t entries = 0;
};

} // namespace

// A copy failed at each call of each step keeps the older copy, leaves nothing beside it and logs the failure with
// its reason; the next generation copies the file.
TEST(Generation, AFailureAtAnyStepOfACopyKeepsTheOlderFile)
{
    const std::string source = kData + "/src/board.h";
    for (bool inPlace : { false, true }) {
        SCOPED_TRACE(inPlace ? "in place" : "through a new file");
        std::array<int, kFileSteps.size()> calls {};
        {
            OlderCopy copy(inPlace);
            const InjectedFault counting;
            ASSERT_TRUE(copy.Copy());
            for (FileStep step : kFileSteps)
                calls[static_cast<std::size_t>(step)] = counting.Calls(step);
        }
        for (FileStep step : kFileSteps) {
            for (int call = 1; call <= calls[static_cast<std::size_t>(step)]; ++call) {
                SCOPED_TRACE(std::string(FileStepName(step)) + " call " + std::to_string(call));
                OlderCopy copy(inPlace);
                s_log.clear();
                bool copied = false;
                {
                    const InjectedFault fault(step, call);
                    copied = copy.Copy();
                }
                const bool afterTheRename = !inPlace && step == FileStep::Flush && call == 2;
                EXPECT_EQ(copied, afterTheRename);
                if (afterTheRename) {
                    EXPECT_EQ(s_log, LogLines { copy.fixture.Done("board.h") });
                } else {
                    ASSERT_EQ(s_log.size(), 2u);
                    EXPECT_EQ(s_log[0], std::make_pair(1, copy.destination + " :失敗"));
                    EXPECT_EQ(s_log[1].first, 3);
                    EXPECT_EQ(s_log[1].second.rfind("\tcannot ", 0), 0u) << s_log[1].second;
                    EXPECT_NE(s_log[1].second.find(copy.destination), std::string::npos) << s_log[1].second;
                    EXPECT_EQ(ReadWholeFile(copy.destination), kOldCopy) << "byte for byte";
                    EXPECT_EQ(ModifiedSeconds(copy.destination), kOldCopySeconds) << "still older than the source";
                }
                EXPECT_EQ(EntryCount(copy.fixture.output.Path()), copy.entries) << "no temporary left";
                EXPECT_EQ(EntryCount(copy.backups.Directory().Path()), 0u) << "no backup left";

                s_log.clear();
                EXPECT_TRUE(copy.Copy()) << "the next generation copies the file";
                EXPECT_EQ(s_log, LogLines { copy.fixture.Done("board.h") });
                EXPECT_EQ(ReadWholeFile(copy.destination), ReadWholeFile(source));
                EXPECT_EQ(ModifiedSeconds(copy.destination), ModifiedSeconds(source));
            }
        }
    }
}

TEST(Generation, ACopyOntoAFullFileSystemKeepsTheOlderFile)
{
    GenerationFixture fixture;
    const std::string destination = fixture.Out("board.h");
    const std::string source = kData + "/src/board.h";
    std::string reason;
    const std::optional<int> status = RunOnSmallFileSystem(
        fixture.output.Path(), 64 * 1024,
        [&] {
            WriteWholeFile(destination, kOldCopy);
            const struct timespec times[2] = { { kOldCopySeconds, 0 }, { kOldCopySeconds, 0 } };
            if (::utimensat(AT_FDCWD, destination.c_str(), times, 0) != 0 || !FillFileSystem(fixture.Out("filler")))
                return 10;
            s_log.clear();
            if (fixture.document.CopyOutputFiles(Record, fixture.output.Path(), { OlderCopy::kBoard }))
                return 11;
            const LogLines failed = { { 1, destination + " :失敗" },
                { 3, "\tcannot write \"" + destination + "\": " + std::strerror(ENOSPC) } };
            if (s_log != failed)
                return 12;
            if (ReadWholeFile(destination) != kOldCopy || ModifiedSeconds(destination) != kOldCopySeconds
                || EntryCount(fixture.output.Path()) != 2)
                return 13;
            std::filesystem::remove(fixture.Out("filler"));
            s_log.clear();
            if (!fixture.document.CopyOutputFiles(Record, fixture.output.Path(), { OlderCopy::kBoard })
                || ReadWholeFile(destination) != ReadWholeFile(source))
                return 14;
            return 0;
        },
        reason);
    if (!status)
        GTEST_SKIP() << "no small file system of its own can be mounted here (" << reason << ")";
    EXPECT_EQ(*status, 0) << "10: it never filled up; 11: the copy succeeded; 12: not the failure's two log lines; "
                             "13: the older copy or its directory changed; 14: the copy after the room was made failed";
}

namespace {

// The bundled vector table's script over an older tq6_vector.c, as the plug-in installed beside its scripts runs it.
struct BundledVectorTable {
    BundledVectorTable()
        : destination(output.File("tq6_vector.c"))
        , document(std::make_unique<GenerationHost>("-", kBundled))
    {
        s_log.clear();
        EXPECT_TRUE(document.LoadDescription(kBundled + "/cfg/STM32F7/STM32F746NG.pavin"));
        std::ofstream(destination, std::ios::binary) << kOldCopy;
        entries = EntryCount(output.Path());
    }

    bool Generate() { return document.RunScriptFiles({ "lua\\STM32F7\\tq6_vector.c.lua" }, Record, output.Path()); }

    // The two lines of a failed write, whose reason names the file; the older file byte for byte beside no other.
    void ExpectFailedAndKept() const
    {
        ASSERT_EQ(s_log.size(), 2u);
        EXPECT_EQ(s_log[0], std::make_pair(1, destination + " :失敗"));
        EXPECT_EQ(s_log[1].first, 3);
        EXPECT_EQ(s_log[1].second.rfind("\tcannot ", 0), 0u) << s_log[1].second;
        EXPECT_NE(s_log[1].second.find(destination), std::string::npos) << s_log[1].second;
        EXPECT_EQ(ReadWholeFile(destination), kOldCopy) << "byte for byte";
        EXPECT_EQ(EntryCount(output.Path()), entries) << "no temporary left";
    }

    static inline const std::string kBundled = TQ6_BIN_DIR;
    TemporaryDirectory output;
    std::string destination;
    CStm32HighMcuDocument document;
    std::size_t entries = 0;
};

} // namespace

// A bundled script's output failed at a call of each step of its write (of its hundreds of writes the first two, the
// middle one and the last) keeps the older file, logs the failure with its reason, and is written by the next
// generation.
TEST(Generation, AFailureAtAnyStepOfAScriptOutputKeepsTheOlderFile)
{
    std::array<int, kFileSteps.size()> calls {};
    {
        BundledVectorTable table;
        const InjectedFault counting;
        ASSERT_TRUE(table.Generate());
        for (FileStep step : kFileSteps)
            calls[static_cast<std::size_t>(step)] = counting.Calls(step);
    }
    EXPECT_GT(calls[static_cast<std::size_t>(FileStep::Write)], 1) << "the table takes several writes";
    for (FileStep step : kFileSteps) {
        const int count = calls[static_cast<std::size_t>(step)];
        std::vector<int> failing;
        for (int call = 1; call <= count; ++call)
            if (call <= 2 || call == count / 2 || call == count)
                failing.push_back(call);
        for (int call : failing) {
            SCOPED_TRACE(std::string(FileStepName(step)) + " call " + std::to_string(call));
            BundledVectorTable table;
            bool written = false;
            {
                const InjectedFault fault(step, call);
                written = table.Generate();
            }
            const bool afterTheRename = step == FileStep::Flush && call == 2;
            EXPECT_EQ(written, afterTheRename);
            if (!afterTheRename)
                table.ExpectFailedAndKept();
            s_log.clear();
            EXPECT_TRUE(table.Generate()) << "the next generation writes the file";
            EXPECT_NE(ReadWholeFile(table.destination).find("tq6_vector_table"), std::string::npos);
        }
    }
}

TEST(Generation, AScriptOutputOnAFullFileSystemKeepsTheOlderFile)
{
    BundledVectorTable table;
    std::string reason;
    const std::optional<int> status = RunOnSmallFileSystem(
        table.output.Path(), 64 * 1024,
        [&] {
            std::ofstream(table.destination, std::ios::binary) << kOldCopy;
            if (!FillFileSystem(table.output.File("filler")))
                return 10;
            s_log.clear();
            if (table.Generate())
                return 11;
            const LogLines failed = { { 1, table.destination + " :失敗" },
                { 3, "\tcannot write \"" + table.destination + "\": " + std::strerror(ENOSPC) } };
            if (s_log != failed)
                return 12;
            if (ReadWholeFile(table.destination) != kOldCopy || EntryCount(table.output.Path()) != 2)
                return 13;
            std::filesystem::remove(table.output.File("filler"));
            s_log.clear();
            if (!table.Generate() || ReadWholeFile(table.destination).find("tq6_vector_table") == std::string::npos)
                return 14;
            return 0;
        },
        reason);
    if (!status)
        GTEST_SKIP() << "no small file system of its own can be mounted here (" << reason << ")";
    EXPECT_EQ(*status, 0)
        << "10: it never filled up; 11: the script succeeded; 12: not the failure's two log lines; "
           "13: the older file or its directory changed; 14: the script after the room was made failed";
}
