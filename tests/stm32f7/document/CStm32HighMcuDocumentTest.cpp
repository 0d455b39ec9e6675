#include "stm32f7/document/CStm32HighMcuDocument.h"

#include "description/XmlText.h"
#include "stm32f7/model/ModelFixture.h"

#include "util/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <sys/stat.h>

namespace {

const std::string kModelData = TQ6_TEST_DATA_DIR "/stm32f7/model/";
constexpr const char* kFreshProject = "<Tq6Project><Host/></Tq6Project>";

std::string ReadText(const std::string& path)
{
    std::ifstream stream(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

void WriteText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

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
    WriteText(sheet, "<xsl/>");
    fixture.state.styleSheet = sheet;
    const std::string project = directory.File("full.qpx");
    WriteText(project, kFreshProject);
    ASSERT_TRUE(document.SaveProject(project));

    // As the plug-in opens a project whose chip description cannot be read.
    document.Reset();
    EXPECT_FALSE(document.LoadDescription(kModelData + "missing.pavin"));
    EXPECT_TRUE(document.LoadProject(project));
    for (const char* name : { "again.qpx", "again.xml" }) {
        SCOPED_TRACE(name);
        const std::string target = directory.File(name);
        WriteText(target, kFreshProject);
        BoxCapture boxes;
        EXPECT_FALSE(document.SaveProject(target));
        EXPECT_EQ(boxes.Texts(), std::vector<std::string> { "string 138 USART, GPIO, FSMC, Ethernet, DSPLOG, Cryp" });
        EXPECT_EQ(ReadText(target), kFreshProject);
    }

    // The same project opened with its chip saves as ever.
    document.Reset();
    ASSERT_TRUE(document.LoadDescription(kModelData + "TESTCHIP.pavin"));
    EXPECT_TRUE(document.LoadProject(project));
    const std::string target = directory.File("again.qpx");
    WriteText(target, kFreshProject);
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
    WriteText(sheet, "<xsl/>");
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
        WriteText(path, kFreshProject);
        EXPECT_EQ(fixture.document.SaveProject(path), test.saved);
        EXPECT_EQ(ReadText(path) != kFreshProject, test.saved);
    }
    EXPECT_NE(ReadText(directory.File("a.qpx")).find("<chip vendor=\"Maker\" name=\"TESTCHIP\" target=\"-\"/>"),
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
        WriteText(cfg.File("x.xsl"), "japanese");
        WriteText(cfg.File("x.1033.xsl"), "english");
        DocumentFixture fixture;
        fixture.state.styleSheet = cfg.File("x.xsl");
        fixture.state.language = test.language;
        WriteText(project.File("p.xml"), kFreshProject);
        EXPECT_TRUE(fixture.document.SaveProject(project.File("p.xml")));
        EXPECT_EQ(ReadText(project.File("x.xsl")), ReadText(cfg.File(test.source)));
        EXPECT_EQ(std::filesystem::last_write_time(project.File("x.xsl")),
            std::filesystem::last_write_time(cfg.File(test.source)));
    }
}

TEST(CStm32HighMcuDocument, TheStyleSheetIsNeverCopiedOntoItself)
{
    TemporaryDirectory directory;
    DocumentFixture fixture;
    WriteText(directory.File("x.xsl"), "sheet");
    fixture.state.styleSheet = directory.File("x.xsl");
    WriteText(directory.File("p.xml"), kFreshProject);
    struct stat before { };
    ASSERT_EQ(stat(directory.File("x.xsl").c_str(), &before), 0);
    EXPECT_TRUE(fixture.document.SaveProject(directory.File("p.xml")));
    EXPECT_EQ(ReadText(directory.File("x.xsl")), "sheet");
    struct stat after { };
    ASSERT_EQ(stat(directory.File("x.xsl").c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "the file is not even replaced";
}

TEST(CStm32HighMcuDocument, AMissingStyleSheetFailsTheXmlSaveAfterTheProjectIsWritten)
{
    TemporaryDirectory directory;
    DocumentFixture fixture;
    fixture.state.styleSheet = directory.File("cfg/x.xsl");
    WriteText(directory.File("p.xml"), kFreshProject);
    EXPECT_FALSE(fixture.document.SaveProject(directory.File("p.xml")));
    EXPECT_NE(ReadText(directory.File("p.xml")).find("<CPU "), std::string::npos);
}

TEST(CStm32HighMcuDocument, LoadProjectReadsTheConfiguration)
{
    TemporaryDirectory directory;
    DocumentFixture fixture;
    fixture.document.Configs().clock.plln = 300;
    WriteText(directory.File("p.qpx"), kFreshProject);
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
