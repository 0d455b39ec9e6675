// The plug-in object's dispatcher and identity functions, on an object of the test's own.
#include "frame/CWD5BlvCpuSTM32F7.h"

#include "gui/CKOVApFormView.h"
#include "platform/CFrameWnd.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>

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

    CFrameWnd frame;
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
