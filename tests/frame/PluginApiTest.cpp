// The plug-in library as the host sees it: its exports, its function table and its requests.
#include "PluginLoader.h"

#include "platform/CodePage.h"
#include "platform/Images.h"
#include "platform/MessageBox.h"
#include "platform/ResourceModule.h"
#include "support/TemporaryDirectory.h"
#include "util/GuardedBuffer.h"

#include <cstring>
#include <dlfcn.h>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

std::string s_boxText;
UINT s_boxType = 0;
int s_boxes = 0;

int RecordBox(const char* text, const char*, UINT type)
{
    s_boxText = text;
    s_boxType = type;
    ++s_boxes;
    return IDOK;
}

// Entry N of the host's table of 32-bit (here pointer-sized) function addresses.
template <typename Function> Function Entry(const PluginApiTable* table, std::size_t index)
{
    Function function = nullptr;
    std::memcpy(&function, reinterpret_cast<const unsigned char*>(table) + index * sizeof(void*), sizeof function);
    return function;
}

void ExpectDefaults(PluginApiTable& table)
{
    EXPECT_EQ(table.getApiVersion(), 0);
    PluginInfo info {};
    table.getPluginInfo(&info);
    EXPECT_EQ(info.displayName, nullptr);
    EXPECT_EQ(table.getIconResourceId(), 0);
    EXPECT_EQ(table.getBitmapResourceId(), 0);
    EXPECT_EQ(table.loadPluginIcon(), nullptr);
    EXPECT_EQ(table.loadPluginBitmap(), nullptr);
    int count = 7;
    EXPECT_EQ(table.onHostMessage(RequestPageCount, 0, &count), 0);
    EXPECT_EQ(count, 7);
    table.reservedNotify(1);
    EXPECT_EQ(table.openProject(nullptr), -1);
    EXPECT_EQ(table.openProjectWithChip("x.qpx"), -1);
    EXPECT_EQ(table.newProject(0), -1);
    EXPECT_EQ(table.saveProject("x.qpx"), -1);
    EXPECT_EQ(table.generate("out"), -1);
    EXPECT_EQ(table.generateExtra(0), -1);
    EXPECT_FALSE(table.validate());
    EXPECT_FALSE(table.checkExtra(0));
    EXPECT_EQ(table.reservedQuery(0, 0), -1);
}

class PluginApiTest : public testing::Test {
protected:
    void SetUp() override
    {
        s_boxes = 0;
        SetMessageBoxObserver(RecordBox);
    }
    void TearDown() override { SetMessageBoxObserver(nullptr); }

    PluginLoader plugin;
};

} // namespace

TEST_F(PluginApiTest, EntriesAnswerTheirDefaultsBeforeStartAndAfterFinish)
{
    ASSERT_NE(plugin.table, nullptr);
    ExpectDefaults(*plugin.table);
    ASSERT_EQ(plugin.Start("STM32F746NG", "-"), 0);
    EXPECT_EQ(plugin.table->getApiVersion(), 110);
    EXPECT_EQ(plugin.table->getIconResourceId(), 102);
    EXPECT_EQ(plugin.table->getBitmapResourceId(), 101);
    EXPECT_EQ(plugin.table->newProject(0), 0);
    plugin.Finish();
    ExpectDefaults(*plugin.table);
}

TEST_F(PluginApiTest, TheTableIsOneStaticTableInItsOrder)
{
    const LibraryHandle library(TQ6_BIN_DIR "/stm32f7.so", RTLD_NOW | RTLD_NOLOAD);
    ASSERT_TRUE(library);
    EXPECT_EQ(reinterpret_cast<GetPluginApiFunction>(library.Symbol("GetPluginApi"))(), plugin.table);
    ASSERT_EQ(plugin.Start("STM32F746NG", "-"), 0);
    // Entries called by their place in the table, as the host calls them; each answer is that entry's own.
    EXPECT_EQ(Entry<int (*)()>(plugin.table, 0)(), 110);
    EXPECT_EQ(Entry<int (*)()>(plugin.table, 2)(), 102);
    EXPECT_EQ(Entry<int (*)()>(plugin.table, 3)(), 101);
    EXPECT_EQ(Entry<int (*)(std::uint32_t)>(plugin.table, 10)(0), 0);
    EXPECT_EQ(Entry<int (*)(std::uint32_t, std::uint32_t)>(plugin.table, 16)(0, 0), 0);
}

TEST_F(PluginApiTest, DisplayNameAndPluginInformation)
{
    struct Case {
        const char* target;
        const char* displayName;
    } cases[] = { { "-", "STM32F746NG" }, { "DISCO", "STM32F746NG(DISCO)" }, { "", "STM32F746NG()" } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        ASSERT_EQ(plugin.Start("STM32F746NG", c.target), 0); // a second start reuses the object
        PluginInfo info {};
        plugin.table->getPluginInfo(&info);
        EXPECT_STREQ(info.displayName, c.displayName);
        EXPECT_STREQ(info.guid, "{BF40597F-8272-4C66-A4E3-4608B590F1C4}");
        EXPECT_STREQ(info.fileVersion, "1.0.0.0");
        EXPECT_STRNE(info.productName, "");
    }
    plugin.table->getPluginInfo(nullptr); // a null record is not written
}

TEST_F(PluginApiTest, IconAndBitmapHaveTheirSizes)
{
    ASSERT_EQ(plugin.Start("STM32F746NG", "-"), 0);
    ImageSize icon = GetImageSize(plugin.table->loadPluginIcon());
    EXPECT_EQ(icon.width, 16);
    EXPECT_EQ(icon.height, 16);
    EXPECT_EQ(icon.bitsPerPixel, 32);
    ImageSize bitmap = GetImageSize(plugin.table->loadPluginBitmap());
    EXPECT_EQ(bitmap.width, 272);
    EXPECT_EQ(bitmap.height, 16);
    EXPECT_EQ(bitmap.bitsPerPixel, 24);
}

TEST_F(PluginApiTest, ParameterAndPeripheralRequestsNeedIndexTwo)
{
    ASSERT_EQ(plugin.Start("STM32F746NG", "-"), 0);
    std::int32_t answer = 0;
    ParamQuery query { "CFG_CPUID", 0, 0, 0, reinterpret_cast<ParamWord>(&answer), nullptr };
    EXPECT_EQ(plugin.table->onHostMessage(RequestGetParam, 1, &query), 0);
    EXPECT_EQ(plugin.table->onHostMessage(RequestGetParam, 2, nullptr), 0);
    PeriphQuery periph { "CFG_PERIPH", 0, 0, 0, reinterpret_cast<ParamWord>(&answer), nullptr, "ether" };
    EXPECT_EQ(plugin.table->onHostMessage(RequestPeriph, 1, &periph), 0);
    EXPECT_EQ(plugin.table->onHostMessage(0x9999, 0, nullptr), 0);
}

TEST_F(PluginApiTest, InitialProjectPathIsCopiedWithinTheHostsBuffer)
{
    ASSERT_EQ(plugin.Start("STM32F746NG", "-"), 0);
    const std::string full = std::string(TQ6_BIN_DIR) + "/init/0123456789012345678901234567890123456.qpx";
    struct Case {
        int index;
        std::string expected;
    } cases[]
        = { { 1, "" }, { 10, full.substr(0, 8) }, { 0, "" }, { -5, "" }, { static_cast<int>(full.size()) + 2, full } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        char buffer[512];
        std::memset(buffer, '#', sizeof buffer);
        EXPECT_EQ(plugin.table->onHostMessage(RequestInitProjectPath, c.index, buffer), 1);
        if (c.index <= 1) {
            EXPECT_EQ(buffer[0], '#');
        } else {
            EXPECT_EQ(std::string(buffer), c.expected);
            EXPECT_EQ(buffer[c.expected.size() + 1], '#');
        }
    }
}

TEST_F(PluginApiTest, InitialProjectPathOfAnUnlistedChipOrTargetIsNotWritten)
{
    for (auto [chip, target] :
        { std::pair { "STM32F999", "-" }, std::pair { "STM32F746NG", "DISCO" }, std::pair { "stm32f746ng", "-" } }) {
        SCOPED_TRACE(chip);
        ASSERT_EQ(plugin.Start(chip, target), 0);
        char buffer[64] = "untouched";
        EXPECT_EQ(plugin.table->onHostMessage(RequestInitProjectPath, sizeof buffer, buffer), 0);
        EXPECT_STREQ(buffer, "untouched");
    }
}

TEST_F(PluginApiTest, PageRequestsOutsideTheListTouchNothing)
{
    ASSERT_EQ(plugin.Start("STM32F746NG", "-"), 0);
    ASSERT_EQ(plugin.table->newProject(0), 0);
    int count = -1;
    EXPECT_EQ(plugin.table->onHostMessage(RequestPageCount, 0, &count), 1);
    char title[255] = "untouched";
    PageInfo info { nullptr, title, 7, 7, 7 };
    EXPECT_EQ(plugin.table->onHostMessage(RequestPageInfo, count, &info), 0);
    EXPECT_EQ(info.image, 7);
    EXPECT_STREQ(title, "untouched");
    EXPECT_EQ(plugin.table->onHostMessage(RequestPageInfo, -1, &info), 0);
    EXPECT_EQ(plugin.table->onHostMessage(RequestActivatePage, 99, nullptr), 1);
    // The active index stays at its start, 0, which names the core page: the store reaches it.
    EXPECT_EQ(plugin.table->onHostMessage(RequestSaveActivePage, 0, nullptr), 1);
    PageCommand command {};
    EXPECT_EQ(plugin.table->onHostMessage(RequestPageCommand, 99, &command), 0);
    MemUsageInfo item { "untouched", 5 };
    EXPECT_EQ(plugin.table->onHostMessage(RequestMemUsageCount, 0, &count), 1);
    EXPECT_EQ(plugin.table->onHostMessage(RequestMemUsageItem, count, &item), 0);
    EXPECT_STREQ(item.name, "untouched");
    EXPECT_EQ(plugin.table->onHostMessage(RequestPageCount, 0, nullptr), 0); // a null record is answered 0
}

TEST_F(PluginApiTest, ABrokenDescriptionFileShowsOneBoxAndStartGoesOn)
{
    const std::string broken = TQ6_TEST_DATA_DIR "/frame/broken.xml";
    EXPECT_EQ(plugin.Start("STM32F746NG", "-", 1041, broken), 0);
    ASSERT_EQ(s_boxes, 1);
    EXPECT_EQ(s_boxType & MB_ICONMASK, MB_ICONEXCLAMATION);
    EXPECT_EQ(s_boxText.rfind("Error: File " + broken + "\nMessage: XMLException Error at file \"", 0), 0u)
        << s_boxText;
    char buffer[64] = "untouched";
    EXPECT_EQ(plugin.table->onHostMessage(RequestInitProjectPath, sizeof buffer, buffer), 0); // no chip list
}

TEST_F(PluginApiTest, AChipFileThatCannotBeReadShowsOneBoxAndStartGoesOn)
{
    EXPECT_EQ(plugin.Start("STM32F746NG", "-", 1041, TQ6_TEST_DATA_DIR "/frame/missing-chips.xml"), 0);
    ASSERT_EQ(s_boxes, 1);
    EXPECT_EQ(s_boxType & MB_ICONMASK, MB_ICONEXCLAMATION);
    const std::string chipFile = TQ6_TEST_DATA_DIR "/frame/absent-chips.xml";
    EXPECT_EQ(s_boxText,
        "Error: File " + chipFile + "\nMessage: XMLException Error at file \"" + chipFile
            + "\", line 0, column 0\n   Message: Failed to open file");
    char buffer[64] = "untouched";
    EXPECT_EQ(plugin.table->onHostMessage(RequestInitProjectPath, sizeof buffer, buffer), 0); // no chip list
}

TEST(PluginLanguage, TheLanguageLibraryBesideThePluginSuppliesTheTexts)
{
    struct Case {
        unsigned language;
        const char* coreTitle; // UTF-8
    } cases[] = { { 1041, "コア全般" }, { 1033, "Core" }, { 1031, "コア全般" } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        PluginLoader plugin;
        ASSERT_EQ(plugin.Start("STM32F746NG", "-", c.language), 0);
        const std::string* text = AfxFindString(104);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(Cp932ToUtf8(*text), c.coreTitle);
        plugin.Finish();
    }
}

TEST(PluginLanguage, AMissingLanguageLibraryKeepsJapanese)
{
    const TemporaryDirectory directory;
    const auto copy = std::filesystem::path(directory.Path()) / "stm32f7.so";
    std::filesystem::copy_file(TQ6_BIN_DIR "/stm32f7.so", copy, std::filesystem::copy_options::overwrite_existing);
    {
        PluginLoader plugin(copy.string());
        ASSERT_EQ(plugin.Start("STM32F746NG", "-", 1033), 0);
        const std::string* text = AfxFindString(104);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(Cp932ToUtf8(*text), "コア全般");
    }
}

TEST(PluginInformation, VersionTextsOfAPluginInstalledUnderALongPath)
{
    const TemporaryDirectory directory;
    std::filesystem::path installation = directory.Path();
    for (char part : { 'a', 'b', 'c' })
        installation /= std::string(120, part);
    std::filesystem::create_directories(installation);
    const auto copy = installation / "stm32f7.so";
    ASSERT_GT(copy.string().size(), 360u);
    std::filesystem::copy_file(TQ6_BIN_DIR "/stm32f7.so", copy, std::filesystem::copy_options::overwrite_existing);
    {
        PluginLoader plugin(copy.string());
        ASSERT_EQ(plugin.Start("STM32F746NG", "-"), 0);
        PluginInfo info {};
        plugin.table->getPluginInfo(&info);
        EXPECT_STREQ(info.fileVersion, "1.0.0.0");
        EXPECT_STRNE(info.productName, "");
    }
}

namespace {

// The plug-in started on the bundled data, as a host installed beside it starts it, so that it has its pages.
int StartBundled(PluginLoader& plugin, const char* target)
{
    return plugin.Start(
        "STM32F746NG", target, 1041, TQ6_BIN_DIR "/stm32f7.plugin.xml", TQ6_BIN_DIR, TQ6_BIN_DIR "/cfg");
}

} // namespace

// Every record and buffer that the host passes is written within its size: canary bytes follow each.
TEST_F(PluginApiTest, AnswersStayWithinTheHostsRecordsAndBuffers)
{
    const std::string longTarget(300, 'T'); // answered as a text, cut to the host's buffer
    ASSERT_EQ(StartBundled(plugin, longTarget.c_str()), 0);
    ASSERT_EQ(plugin.table->newProject(0), 0);

    GuardedBuffer info = GuardedBuffer::For(PluginInfo {});
    plugin.table->getPluginInfo(info.As<PluginInfo>());
    EXPECT_TRUE(info.Intact()) << "plug-in information";

    GuardedBuffer pages = GuardedBuffer::For(-1);
    EXPECT_EQ(plugin.table->onHostMessage(RequestPageCount, 0, pages.Data()), 1);
    EXPECT_TRUE(pages.Intact()) << "page count";
    for (int page = 0; page < *pages.As<int>(); ++page) { // every page the plug-in lists
        SCOPED_TRACE("page " + std::to_string(page));
        GuardedBuffer title(255);
        GuardedBuffer record = GuardedBuffer::For(PageInfo { nullptr, title.Data(), 7, 7, 7 });
        EXPECT_EQ(plugin.table->onHostMessage(RequestPageInfo, page, record.Data()), 1);
        EXPECT_TRUE(record.Intact()) << "page record";
        EXPECT_TRUE(title.Intact()) << "page title";
        EXPECT_LT(strnlen(title.Data(), title.Size()), title.Size()) << "the title ends with its zero";
        EXPECT_GT(strnlen(title.Data(), title.Size()), 0u);
    }

    GuardedBuffer items = GuardedBuffer::For(-1);
    EXPECT_EQ(plugin.table->onHostMessage(RequestMemUsageCount, 0, items.Data()), 1);
    EXPECT_TRUE(items.Intact()) << "memory-usage count";
    EXPECT_EQ(*items.As<int>(), 1) << "the trace buffer";
    for (int item = 0; item < *items.As<int>(); ++item) {
        GuardedBuffer record = GuardedBuffer::For(MemUsageInfo { nullptr, 0 });
        EXPECT_EQ(plugin.table->onHostMessage(RequestMemUsageItem, item, record.Data()), 1);
        EXPECT_TRUE(record.Intact()) << "memory-usage item " << item;
        EXPECT_NE(record.As<MemUsageInfo>()->name, nullptr);
    }

    GuardedBuffer text(kParamTextLimit);
    GuardedBuffer textQuery = GuardedBuffer::For(
        ParamQuery { "CFG_CPU_TARGET", 1, 0, 0, reinterpret_cast<ParamWord>(text.Data()), nullptr });
    EXPECT_EQ(plugin.table->onHostMessage(RequestGetParam, 2, textQuery.Data()), 1);
    EXPECT_TRUE(textQuery.Intact()) << "text query";
    EXPECT_TRUE(text.Intact()) << "text answer";
    EXPECT_EQ(std::string(text.Data()), longTarget.substr(0, kParamTextLimit - 1));

    GuardedBuffer number = GuardedBuffer::For<std::int32_t>(-1);
    GuardedBuffer numberQuery
        = GuardedBuffer::For(ParamQuery { "CFG_CPUID", 0, 0, 0, reinterpret_cast<ParamWord>(number.Data()), nullptr });
    EXPECT_EQ(plugin.table->onHostMessage(RequestGetParam, 2, numberQuery.Data()), 1);
    EXPECT_TRUE(numberQuery.Intact()) << "integer query";
    EXPECT_TRUE(number.Intact()) << "integer answer";

    GuardedBuffer count = GuardedBuffer::For<std::int32_t>(-1);
    GuardedBuffer periph = GuardedBuffer::For(
        PeriphQuery { "CFG_PERIPH", 0, 0, 0, reinterpret_cast<ParamWord>(count.Data()), nullptr, "usart" });
    EXPECT_EQ(plugin.table->onHostMessage(RequestPeriph, 2, periph.Data()), 1);
    EXPECT_TRUE(periph.Intact()) << "peripheral query";
    EXPECT_TRUE(count.Intact()) << "peripheral count";
}

TEST_F(PluginApiTest, TheInitialProjectPathStaysWithinTheHostsBuffer)
{
    ASSERT_EQ(plugin.Start("STM32F746NG", "-"), 0);
    const std::string full = std::string(TQ6_BIN_DIR) + "/init/0123456789012345678901234567890123456.qpx";
    for (std::size_t size : { std::size_t { 1 }, std::size_t { 2 }, std::size_t { 10 }, full.size(), full.size() + 1,
             full.size() + 2, std::size_t { 512 } }) {
        SCOPED_TRACE(size);
        GuardedBuffer buffer(size);
        EXPECT_EQ(plugin.table->onHostMessage(RequestInitProjectPath, static_cast<int>(size), buffer.Data()), 1);
        EXPECT_TRUE(buffer.Intact());
    }
}

TEST_F(PluginApiTest, EveryLogRecordEndsWithItsZeroAtItsLength)
{
    ASSERT_EQ(StartBundled(plugin, "-"), 0);
    ASSERT_EQ(plugin.table->newProject(0), 0);
    const TemporaryDirectory output;
    plugin.table->validate();
    plugin.table->generate(output.Path().c_str());
    EXPECT_GT(plugin.frame.logs, 0);
    EXPECT_EQ(plugin.frame.unterminatedLogs, 0);
}
