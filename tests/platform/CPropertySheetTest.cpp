#include "platform/CPropertySheet.h"

#include "platform/ControlParent.h"
#include "platform/Module.h"
#include "platform/ResourceModule.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::vector<std::string> s_calls;

class RecordingPage : public CPropertyPage {
public:
    RecordingPage(UINT templateId, std::string name)
        : CPropertyPage(templateId)
        , m_name(std::move(name))
    {
    }

    BOOL OnSetActive() override
    {
        s_calls.push_back(m_name + " set");
        return TRUE;
    }
    BOOL OnKillActive() override
    {
        s_calls.push_back(m_name + " kill");
        return m_letGo;
    }

    bool m_letGo = true;

private:
    std::string m_name;
};

} // namespace

TEST(CPropertySheet, ATabSwitchDeactivatesTheOldPageThenActivatesTheNew)
{
    HINSTANCE library = AfxLoadLibrary(TQ6_RESOURCE_LIBRARY);
    ASSERT_NE(library, nullptr);
    HINSTANCE kept = AfxGetResourceHandle();
    AfxSetResourceHandle(library);
    {
        ControlParent parent;
        RecordingPage first(51, "first");
        RecordingPage second(52, "second");
        CPropertySheet sheet;
        sheet.AddPage(&first);
        sheet.AddPage(&second);
        s_calls.clear();
        ASSERT_TRUE(sheet.Create(&parent, WS_CHILD | WS_VISIBLE));
        CString tab;
        second.GetWindowText(tab);
        EXPECT_EQ(tab.Str(), "Second"); // the template's caption is the tab's text
        EXPECT_TRUE(first.IsWindowVisible() && first.IsWindowEnabled());
        EXPECT_FALSE(second.IsWindowVisible());

        EXPECT_TRUE(sheet.SetActivePage(0)); // the tab already shown: no calls
        EXPECT_EQ(sheet.SendMessage(PSM_SETCURSEL, 1), TRUE);
        EXPECT_EQ(sheet.GetActiveIndex(), 1);
        EXPECT_TRUE(second.IsWindowVisible() && second.IsWindowEnabled());
        EXPECT_FALSE(first.IsWindowVisible());

        second.m_letGo = false;
        EXPECT_FALSE(sheet.SetActivePage(0));
        EXPECT_EQ(sheet.GetActiveIndex(), 1);
        const std::vector<std::string> expected { "first set", "first kill", "second set", "second kill" };
        EXPECT_EQ(s_calls, expected);
    }
    AfxSetResourceHandle(kept);
    AfxFreeLibrary(library);
}
