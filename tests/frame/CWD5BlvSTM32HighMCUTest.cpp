// The plug-in object's dispatcher and identity functions, on an object of the test's own.
#include "frame/CWD5BlvCpuSTM32F7.h"

#include "frame/LogToHost.h"

#include "gui/CKOVApFormView.h"
#include "platform/CFrameWnd.h"
#include "platform/MessageBox.h"

#include "support/FailingAllocator.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

class PlainPage : public GUI::CKOVApFormView {
    DECLARE_DYNCREATE(PlainPage)

public:
    PlainPage()
        : CKOVApFormView(138)
    {
    }
    void SaveToConfig() override { ++saves; }
    int saves = 0;
};

IMPLEMENT_DYNCREATE(PlainPage, GUI::CKOVApFormView)

class LogFrame : public CFrameWnd {
public:
    std::vector<std::pair<WPARAM, const LogRecord*>> received;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == HostMsgLog)
            received.emplace_back(wParam, reinterpret_cast<const LogRecord*>(lParam));
        return CFrameWnd::WindowProc(message, wParam, lParam);
    }
};

class PluginObjectTest : public testing::Test {
protected:
    void SetUp() override
    {
        frame.Create(nullptr, "host", 0, RECT { 0, 0, 640, 480 }, nullptr, 0);
        thePlugin = new CWD5BlvCpuSTM32F7;
        HostInfo host { &frame, 1041, 0, "", "" };
        ChipIdentity chip { "STMicroelectronics", "STM32F746NG", "-" };
        thePlugin->Initialize(&host, &chip, "");
        thePlugin->GetFormManager().SetFrame(&frame);
    }
    void TearDown() override
    {
        thePlugin->Finish();
        thePlugin = nullptr;
    }

    PlainPage* AddPage(const std::string& title)
    {
        FormContext context;
        return static_cast<PlainPage*>(
            thePlugin->GetFormManager().CreateForm(&context, title.c_str(), RUNTIME_CLASS(PlainPage), 3, 3));
    }

    LogFrame frame;
};

} // namespace

TEST_F(PluginObjectTest, PageTitlesAreCutAt254Characters)
{
    PlainPage* page = AddPage(std::string(300, 'T'));
    char title[300];
    std::memset(title, '#', sizeof title);
    PageInfo info { nullptr, title, 0, 0, 0 };
    ASSERT_EQ(thePlugin->OnHostMessage(RequestPageInfo, 0, &info), 1);
    EXPECT_EQ(std::strlen(title), 254u);
    EXPECT_EQ(title[255], '#');
    EXPECT_EQ(info.window, page->GetSafeHwnd());
    EXPECT_EQ(info.image, 3);
    EXPECT_EQ(info.selectedImage, 3);
    EXPECT_EQ(info.reserved, -1);
}

TEST_F(PluginObjectTest, StoringBeforeAnyActivationStoresTheFirstPage)
{
    EXPECT_EQ(thePlugin->OnHostMessage(RequestSaveActivePage, 0, nullptr), 0);
    PlainPage* first = AddPage("a");
    PlainPage* second = AddPage("b");
    EXPECT_EQ(thePlugin->OnHostMessage(RequestSaveActivePage, 0, nullptr), 1);
    EXPECT_EQ(first->saves, 1);
    first->EnableWindow(FALSE);
    EXPECT_EQ(thePlugin->OnHostMessage(RequestSaveActivePage, 0, nullptr), 0);
    EXPECT_EQ(second->saves, 0);
}

TEST_F(PluginObjectTest, CpuIdReadsTheDigitsAfterTheFamily)
{
    struct Case {
        const char* chip;
        int id;
    } cases[] = { { "STM32F746NG", 746 }, { "STM32F7", 7 }, { "STM32F", 0 }, { "STM32", 0 }, { "STM32FX46", 0 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chip);
        HostInfo host { &frame, 1041, 0, "", "" };
        ChipIdentity chip { "STMicroelectronics", c.chip, "-" };
        thePlugin->Initialize(&host, &chip, "");
        EXPECT_EQ(GetCpuId(), c.id);
    }
}

TEST_F(PluginObjectTest, LogLinesGoToTheHostAndToTheConsole)
{
    const char text[] = "\tbroken";
    LogRecord record { LogError, 0, static_cast<std::int32_t>(sizeof text - 1), text };
    testing::internal::CaptureStdout();
    LogToHost(&record);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "\tbroken\n");
    ASSERT_EQ(frame.received.size(), 1u);
    EXPECT_EQ(frame.received[0].first, 0u);
    EXPECT_EQ(frame.received[0].second, &record);
}

namespace {

int s_boxes = 0;
int CountBox(const char*, const char*, UINT)
{
    ++s_boxes;
    return IDOK;
}

} // namespace

TEST_F(PluginObjectTest, AnExceptionWhileRegisteringEndsThePagesWithABoxAndFalse)
{
    MessageBoxObserver kept = SetMessageBoxObserver(CountBox);
    ASSERT_TRUE(thePlugin->BuildPages());
    const int full = thePlugin->GetFormManager().GetCount();
    thePlugin->GetFormManager().DestroyAllForms();
    int failures = 0;
    for (std::size_t failing = 1; failing <= 100000; ++failing) {
        s_boxes = 0;
        bool built = false;
        bool failed = false;
        {
            FailingAllocation allocation(failing);
            built = thePlugin->BuildPages();
            failed = allocation.Failed();
        }
        const int count = thePlugin->GetFormManager().GetCount();
        thePlugin->GetFormManager().DestroyAllForms();
        if (!failed) {
            EXPECT_TRUE(built);
            EXPECT_EQ(count, full);
            break;
        }
        if (!built) {
            ++failures;
            EXPECT_EQ(s_boxes, 1) << "allocation " << failing;
            EXPECT_LT(count, full) << "the pages before the failure stay, the rest are not made";
        }
    }
    SetMessageBoxObserver(kept);
    EXPECT_GT(failures, 0);
}
