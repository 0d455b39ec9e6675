#include "stm32f7/document/CStm32HighMcuDocument.h"

#include "description/CTAVXmlReader.h"
#include "description/XmlText.h"
#include "documentapi/DocumentStub.h"
#include "stm32f7/model/ModelFixture.h"

#include "support/BackupDirectory.h"
#include "support/TemporaryDirectory.h"
#include "support/TestFiles.h"
#include "util/InjectedFault.h"
#include "util/SmallFileSystem.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <optional>
#include <set>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

const std::string kModelData = TQ6_TEST_DATA_DIR "/stm32f7/model/";
constexpr const char* kFreshProject = "<Tq6Project><Host/></Tq6Project>";

struct HostState {
    ProjectChip chip { "Maker", "TESTCHIP", "-" };
    std::string styleSheet;
    WORD language = 1041;
};

class TestHost final : public DocumentHost {
public:
    explicit TestHost(const HostState& state)
        : m_state(state)
    {
    }
    ProjectChip ChipIdentity() const override { return m_state.chip; }
    std::string StyleSheet() const override { return m_state.styleSheet; }
    WORD LanguageId() const override { return m_state.language; }
    std::string LoadResourceString(UINT id) const override { return "string " + std::to_string(id); }
    std::string PluginDirectory() const override { return std::string(); }
    std::string ExpandPath(const std::string& path) const override { return path; }
    int CpuId() const override { return 0; }
    std::string CoreName() const override { return {}; }
    CKOVApApp* HostConnection() override { return nullptr; }
    LRESULT SendHostMessage(UINT, WPARAM, LPARAM) override { return 0; }

private:
    const HostState& m_state;
};

// A document of another class than the chip's.
class OtherDocument final : public DocumentStub {
public:
    int GetParam(const char*, std::int32_t, std::int32_t, std::int32_t, ParamWord, CKOVApApp*) override { return 0; }
};

struct DocumentFixture {
    DocumentFixture() { EXPECT_TRUE(document.LoadDescription(kModelData + "TESTCHIP.pavin")); }

    HostState state;
    CStm32HighMcuDocument document { std::make_unique<TestHost>(state) };
};

} // namespace

TEST(CStm32HighMcuDocument, GivesItsEmbeddedDescriptionAndConfiguration)
{
    DocumentFixture fixture;
    CStm32HighMcuDocument& document = fixture.document;
    EXPECT_EQ(dynamic_cast<CStm32HighMcuConfigs*>(document.GetConfigs()), &document.Configs());
    EXPECT_EQ(dynamic_cast<const CStm32HighMcuSettings*>(document.GetSettings()), &document.Settings());
    EXPECT_EQ(document.Settings().GetPeripheralCount("usart"), 2) << "the host's chip is loaded";
    EXPECT_EQ(document.Configs().uarts.size(), 2u);
    EXPECT_EQ(document.Configs().core.priorityBits, 3);
}

TEST(CStm32HighMcuDocument, IsFoundBehindTheDocumentInterfaceAndNoOtherDocumentIs)
{
    DocumentFixture fixture;
    CKOVApDocument* document = &fixture.document;
    EXPECT_EQ(ChipDocument(document), &fixture.document);
    EXPECT_EQ(ChipDocument(static_cast<const CKOVApDocument*>(document)), &fixture.document);
    OtherDocument other;
    EXPECT_EQ(ChipDocument(&other), nullptr);
    EXPECT_EQ(ChipDocument(static_cast<CKOVApDocument*>(nullptr)), nullptr);
}

TEST(CStm32HighMcuDocument, ResetEmptiesTheDescriptionAndTheConfiguration)
{
    DocumentFixture fixture;
    fixture.document.UpdateMemUsage();
    fixture.document.Reset();
    EXPECT_EQ(fixture.document.Settings().ChildCount(), 0u);
    EXPECT_TRUE(fixture.document.Configs().uarts.empty());
    EXPECT_TRUE(fixture.document.GetMemUsageList().empty());
    fixture.document.UpdateMemUsage();
    EXPECT_EQ(fixture.document.GetMemUsageList().size(), 1u);
}

TEST(CStm32HighMcuDocument, AFailedDescriptionLoadChangesNothingElse)
{
    DocumentFixture fixture;
    fixture.document.Configs().clock.pllm = 7;
    EXPECT_FALSE(fixture.document.LoadDescription(kModelData + "missing.pavin"));
    EXPECT_EQ(fixture.document.Configs().clock.pllm, 7);
    EXPECT_EQ(fixture.document.Configs().uarts.size(), 2u);
}

TEST(CStm32HighMcuDocument, ASaveThatWouldDropSectionsOfTheOpenedProjectIsRefusedWithABox)
{
    TemporaryDirectory directory;
    DocumentFixture fixture;
    CStm32HighMcuDocument& document = fixture.document;
    const std::string sheet = directory.File("sheet.xsl");
    WriteWholeFile(sheet, "<xsl/>");
    fixture.state.styleSheet = sheet;
    const std::string project = directory.File("full.qpx");
    WriteWholeFile(project, kFreshProject);
    ASSERT_TRUE(document.SaveProject(project));

    // As the plug-in opens a project whose chip description cannot be read.
    document.Reset();
    EXPECT_FALSE(document.LoadDescription(kModelData + "missing.pavin"));
    EXPECT_TRUE(document.LoadProject(project));
    for (const char* name : { "again.qpx", "again.xml" }) {
        SCOPED_TRACE(name);
        const std::string target = directory.File(name);
        WriteWholeFile(target, kFreshProject);
        BoxCapture boxes;
        EXPECT_FALSE(document.SaveProject(target));
        EXPECT_EQ(boxes.Texts(), std::vector<std::string> { "string 138 USART, GPIO, FSMC, Ethernet, DSPLOG, Cryp" });
        EXPECT_EQ(ReadWholeFile(target), kFreshProject);
    }

    // The same project opened with its chip saves as ever.
    document.Reset();
    ASSERT_TRUE(document.LoadDescription(kModelData + "TESTCHIP.pavin"));
    EXPECT_TRUE(document.LoadProject(project));
    const std::string target = directory.File("again.qpx");
    WriteWholeFile(target, kFreshProject);
    BoxCapture boxes;
    EXPECT_TRUE(document.SaveProject(target));
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST(CStm32HighMcuDocument, ADirectoryIsAFileThatCannotBeOpened)
{
    DocumentFixture fixture;
    fixture.document.Configs().clock.pllm = 7;
    MessageBoxCapture boxes;
    EXPECT_FALSE(fixture.document.LoadDescription(kModelData));
    EXPECT_FALSE(fixture.document.LoadProject(kModelData));
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    for (const ShownBox& box : boxes.Boxes())
        EXPECT_EQ(box.text, "XMLException Error at file \"" + kModelData + "\", line 0\n  Message: cannot open file");
    EXPECT_EQ(fixture.document.Configs().clock.pllm, 7);
    EXPECT_EQ(fixture.document.Configs().uarts.size(), 2u);
}

TEST(CStm32HighMcuDocument, SaveChoosesTheFormByTheExactExtension)
{
    TemporaryDirectory directory;
    DocumentFixture fixture;
    const std::string sheet = directory.File("sheet.xsl");
    WriteWholeFile(sheet, "<xsl/>");
    fixture.state.styleSheet = sheet;
    const struct {
        const char* file;
        bool saved;
    } cases[] = {
        { "a.qpx", true },
        { "a.xml", true },
        { "A.QPX", false },
        { "a.Xml", false },
        { "noextension", false },
        { ".qpx", false },
        { "dir.qpx/file", false },
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.file);
        const std::string path = directory.File(test.file);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        WriteWholeFile(path, kFreshProject);
        EXPECT_EQ(fixture.document.SaveProject(path), test.saved);
        EXPECT_EQ(ReadWholeFile(path) != kFreshProject, test.saved);
    }
    EXPECT_NE(ReadWholeFile(directory.File("a.qpx")).find("<chip vendor=\"Maker\" name=\"TESTCHIP\" target=\"-\"/>"),
        std::string::npos);
}

TEST(CStm32HighMcuDocument, TheXmlFormCopiesTheStyleSheetOfTheLanguage)
{
    const struct {
        WORD language;
        const char* source;
    } cases[] = { { 1041, "x.xsl" }, { 1033, "x.1033.xsl" } };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.language);
        TemporaryDirectory cfg;
        TemporaryDirectory project;
        WriteWholeFile(cfg.File("x.xsl"), "japanese");
        WriteWholeFile(cfg.File("x.1033.xsl"), "english");
        DocumentFixture fixture;
        fixture.state.styleSheet = cfg.File("x.xsl");
        fixture.state.language = test.language;
        WriteWholeFile(project.File("p.xml"), kFreshProject);
        EXPECT_TRUE(fixture.document.SaveProject(project.File("p.xml")));
        EXPECT_EQ(ReadWholeFile(project.File("x.xsl")), ReadWholeFile(cfg.File(test.source)));
        EXPECT_EQ(std::filesystem::last_write_time(project.File("x.xsl")),
            std::filesystem::last_write_time(cfg.File(test.source)));
    }
}

TEST(CStm32HighMcuDocument, TheStyleSheetIsNeverCopiedOntoItself)
{
    TemporaryDirectory directory;
    DocumentFixture fixture;
    WriteWholeFile(directory.File("x.xsl"), "sheet");
    fixture.state.styleSheet = directory.File("x.xsl");
    WriteWholeFile(directory.File("p.xml"), kFreshProject);
    struct stat before { };
    ASSERT_EQ(stat(directory.File("x.xsl").c_str(), &before), 0);
    EXPECT_TRUE(fixture.document.SaveProject(directory.File("p.xml")));
    EXPECT_EQ(ReadWholeFile(directory.File("x.xsl")), "sheet");
    struct stat after { };
    ASSERT_EQ(stat(directory.File("x.xsl").c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "the file is not even replaced";
}

TEST(CStm32HighMcuDocument, AMissingStyleSheetFailsTheXmlSaveAfterTheProjectIsWritten)
{
    TemporaryDirectory directory;
    DocumentFixture fixture;
    fixture.state.styleSheet = directory.File("cfg/x.xsl");
    WriteWholeFile(directory.File("p.xml"), kFreshProject);
    EXPECT_FALSE(fixture.document.SaveProject(directory.File("p.xml")));
    EXPECT_NE(ReadWholeFile(directory.File("p.xml")).find("<CPU "), std::string::npos);
}

TEST(CStm32HighMcuDocument, LoadProjectReadsTheConfiguration)
{
    TemporaryDirectory directory;
    DocumentFixture fixture;
    fixture.document.Configs().clock.plln = 300;
    WriteWholeFile(directory.File("p.qpx"), kFreshProject);
    ASSERT_TRUE(fixture.document.SaveProject(directory.File("p.qpx")));
    fixture.document.Configs().clock.plln = 100;
    EXPECT_TRUE(fixture.document.LoadProject(directory.File("p.qpx")));
    EXPECT_EQ(fixture.document.Configs().clock.plln, 300);
}

TEST(CStm32HighMcuDocument, TheMemoryUsageItemIsTheTraceBuffer)
{
    DocumentFixture fixture;
    const struct {
        bool use;
        std::int32_t cnt;
        std::int32_t size;
    } cases[] = { { true, 10, 224 }, { false, 10, 0 }, { true, 0, 64 } };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.cnt);
        fixture.document.Configs().dspLog.use = test.use;
        fixture.document.Configs().dspLog.cnt = test.cnt;
        fixture.document.UpdateMemUsage();
        fixture.document.UpdateMemUsage();
        ASSERT_EQ(fixture.document.GetMemUsageList().size(), 1u);
        EXPECT_EQ(fixture.document.GetMemUsageList()[0].name, "string 111");
        EXPECT_EQ(fixture.document.GetMemUsageList()[0].size, test.size);
    }
}

TEST(CStm32HighMcuDocument, TheExtraEntriesDoNothing)
{
    DocumentFixture fixture;
    EXPECT_EQ(fixture.document.GenerateExtra(1, nullptr), 0);
    EXPECT_FALSE(fixture.document.CheckExtra(1, nullptr));
}

namespace {

constexpr const char* kOldSheet = "<xsl>the user's own</xsl>";
const FileTimes kOldSheetTimes { { 1500000000, 0 }, { 1500000000, 5 } };

bool HasTime(const std::string& path, const FileTime& time)
{
    struct stat status { };
    return ::stat(path.c_str(), &status) == 0 && status.st_mtim.tv_sec == time.seconds
        && status.st_mtim.tv_nsec == time.nanoseconds;
}

// A project saved before, beside the user's copy of the style sheet, with the plug-in's style sheet in a
// directory of its own; in place, both files have another hard link.
struct SavedProject {
    SavedProject(const char* name, bool inPlace)
        : path(project.File(name))
        , sheet(project.File("x.xsl"))
    {
        WriteWholeFile(cfg.File("x.xsl"), "<xsl>the plug-in's</xsl>");
        fixture.state.styleSheet = cfg.File("x.xsl");
        WriteWholeFile(path, kFreshProject);
        WriteWholeFile(sheet, kOldSheet);
        struct timespec times[2] = {};
        times[0].tv_sec = static_cast<time_t>(kOldSheetTimes.access.seconds);
        times[1].tv_sec = static_cast<time_t>(kOldSheetTimes.modification.seconds);
        times[1].tv_nsec = static_cast<long>(kOldSheetTimes.modification.nanoseconds);
        EXPECT_EQ(::utimensat(AT_FDCWD, sheet.c_str(), times, 0), 0);
        if (inPlace) {
            std::filesystem::create_hard_link(path, project.File("other-project"));
            std::filesystem::create_hard_link(sheet, project.File("other.xsl"));
        }
        entries = EntryCount(project.Path());
    }

    TemporaryDirectory cfg;
    TemporaryDirectory project; // before the backups change where temporary directories go
    BackupDirectory backups;
    DocumentFixture fixture;
    std::string path;
    std::string sheet;
    std::size_t entries = 0;
};

// The first two calls of a step, its middle one, the project's last, the style sheet's first and the last: the
// project takes hundreds of writes, each a save of its own to test.
std::set<int> SampledCalls(int projectCalls, int calls)
{
    std::set<int> sampled;
    for (int call : { 1, 2, projectCalls / 2, projectCalls, projectCalls + 1, calls }) {
        if (call >= 1 && call <= calls)
            sampled.insert(call);
    }
    return sampled;
}

} // namespace

// The project's replacement and the style sheet's copy, failed at each call of each step: the file that was being
// written stays as it was, nothing is left beside it, the save says so, and the next save is made.
TEST(CStm32HighMcuDocument, AFailureAtAnyStepOfASaveKeepsTheOldFiles)
{
    for (bool inPlace : { false, true }) {
        SCOPED_TRACE(inPlace ? "in place" : "through new files");
        std::array<int, kFileSteps.size()> projectCalls {};
        std::array<int, kFileSteps.size()> saveCalls {};
        for (const char* name : { "p.qpx", "p.xml" }) {
            SavedProject saved(name, inPlace);
            const InjectedFault counting;
            ASSERT_TRUE(saved.fixture.document.SaveProject(saved.path));
            for (FileStep step : kFileSteps)
                (name[2] == 'q' ? projectCalls : saveCalls)[static_cast<std::size_t>(step)] = counting.Calls(step);
        }
        for (const char* name : { "p.qpx", "p.xml" }) {
            const bool xml = name[2] == 'x';
            for (FileStep step : kFileSteps) {
                const auto index = static_cast<std::size_t>(step);
                for (int call : SampledCalls(projectCalls[index], (xml ? saveCalls : projectCalls)[index])) {
                    SCOPED_TRACE(std::string(name) + " " + FileStepName(step) + " call " + std::to_string(call));
                    SavedProject saved(name, inPlace);
                    const bool inTheProject = call <= projectCalls[index];
                    // After a rename only the directory is flushed: the new file has taken the path.
                    const bool afterARename = !inPlace && step == FileStep::Flush
                        && (call == projectCalls[index] || call == saveCalls[index]);
                    BoxCapture boxes;
                    bool result = false;
                    {
                        const InjectedFault fault(step, call);
                        result = saved.fixture.document.SaveProject(saved.path);
                        EXPECT_EQ(fault.Failures(), 1);
                    }
                    EXPECT_EQ(result, afterARename);
                    const bool projectKept = inTheProject && !afterARename;
                    if (projectKept) {
                        EXPECT_EQ(
                            boxes.Texts(), std::vector<std::string> { XmlErrorText(saved.path, 0, "write error") });
                        EXPECT_EQ(ReadWholeFile(saved.path), kFreshProject) << "byte for byte";
                    } else {
                        EXPECT_TRUE(boxes.Texts().empty()) << "the style sheet's failure is the result alone";
                        EXPECT_NE(ReadWholeFile(saved.path).find("<CPU "), std::string::npos);
                    }
                    if (!afterARename) {
                        EXPECT_EQ(ReadWholeFile(saved.sheet), kOldSheet) << "byte for byte";
                        EXPECT_TRUE(HasTime(saved.sheet, kOldSheetTimes.modification));
                    }
                    EXPECT_EQ(EntryCount(saved.project.Path()), saved.entries) << "no temporary left";
                    EXPECT_EQ(EntryCount(saved.backups.Directory().Path()), 0u) << "no backup left";

                    BoxCapture quiet;
                    EXPECT_TRUE(saved.fixture.document.SaveProject(saved.path)) << "the next save is made";
                    EXPECT_TRUE(quiet.Texts().empty());
                    EXPECT_NE(ReadWholeFile(saved.path).find("<CPU "), std::string::npos);
                    if (xml) {
                        EXPECT_EQ(ReadWholeFile(saved.sheet), "<xsl>the plug-in's</xsl>");
                    }
                }
            }
        }
    }
}

TEST(CStm32HighMcuDocument, ASaveOntoAFullFileSystemKeepsTheOldProject)
{
    TemporaryDirectory directory;
    const std::string path = directory.File("p.qpx");
    std::string reason;
    const std::optional<int> status = RunOnSmallFileSystem(
        directory.Path(), 64 * 1024,
        [&] {
            DocumentFixture fixture;
            WriteWholeFile(path, kFreshProject);
            if (!FillFileSystem(directory.File("filler")))
                return 10;
            BoxCapture boxes;
            if (fixture.document.SaveProject(path))
                return 11;
            if (boxes.Texts() != std::vector<std::string> { XmlErrorText(path, 0, "write error") })
                return 12;
            if (ReadWholeFile(path) != kFreshProject || EntryCount(directory.Path()) != 2)
                return 13;
            std::filesystem::remove(directory.File("filler"));
            if (!fixture.document.SaveProject(path) || ReadWholeFile(path).find("<CPU ") == std::string::npos)
                return 14;
            return 0;
        },
        reason);
    if (!status)
        GTEST_SKIP() << "no small file system of its own can be mounted here (" << reason << ")";
    EXPECT_EQ(*status, 0) << "10: it never filled up; 11: the save succeeded; 12: not the write error's box; 13: the "
                             "old project or its directory changed; 14: the save after the room was made failed";
}
