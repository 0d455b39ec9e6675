#include "platform/CDialog.h"

#include "platform/CButton.h"
#include "platform/CSpinButtonCtrl.h"
#include "platform/ControlParent.h"
#include "platform/Module.h"
#include "platform/ResourceModule.h"

#include <gtest/gtest.h>

namespace {

// The test library's templates are the current resources while a test runs.
struct DialogFixture : ::testing::Test {
    void SetUp() override
    {
        library = AfxLoadLibrary(TQ6_RESOURCE_LIBRARY);
        ASSERT_NE(library, nullptr);
        kept = AfxGetResourceHandle();
        AfxSetResourceHandle(library);
    }
    void TearDown() override
    {
        AfxSetResourceHandle(kept);
        AfxFreeLibrary(library);
    }

    HINSTANCE library = nullptr;
    HINSTANCE kept = nullptr;
};

int s_pumped = 0;
std::vector<int> s_clicks; // the buttons the pump clicks, one per call

bool ClickNext(CDialog& dialog)
{
    ++s_pumped;
    if (s_clicks.empty())
        return false;
    int id = s_clicks.front();
    s_clicks.erase(s_clicks.begin());
    ::SendMessage(::GetDlgItem(dialog.GetSafeHwnd(), id), BM_CLICK);
    return true;
}

} // namespace

TEST_F(DialogFixture, CreateMakesTheTemplatesControlsInOrder)
{
    ControlParent parent;
    CDialog dialog(50);
    ASSERT_TRUE(dialog.Create(50, &parent));
    CString text;
    dialog.GetWindowText(text);
    EXPECT_EQ(text.Str(), "\x83\x5f\x83\x43\x83\x41\x83\x8d\x83\x4f"); // the caption, in code page 932
    struct Expected {
        int id;
        const char* className;
        DWORD style;
    };
    const Expected expected[]
        = { { IDC_STATIC, "STATIC", WS_CHILD | WS_VISIBLE }, { 1001, "EDIT", WS_CHILD | WS_VISIBLE | 0x2000 },
              { 1002, "msctls_updown32", WS_CHILD | WS_VISIBLE | UDS_AUTOBUDDY },
              { 1, "BUTTON", WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON }, { 2, "BUTTON", WS_CHILD | WS_VISIBLE } };
    CWnd* control = dialog.GetWindow(GW_CHILD);
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.id);
        ASSERT_NE(control, nullptr);
        char className[32] = {};
        GetClassName(control->GetSafeHwnd(), className, sizeof className);
        EXPECT_EQ(control->GetDlgCtrlID(), e.id);
        EXPECT_STREQ(className, e.className);
        EXPECT_EQ(control->GetStyle(), e.style);
        control = control->GetWindow(GW_HWNDNEXT);
    }
    EXPECT_EQ(control, nullptr);
    CSpinButtonCtrl spin;
    ASSERT_TRUE(spin.SubclassWindow(::GetDlgItem(dialog.GetSafeHwnd(), 1002)));
    EXPECT_EQ(spin.GetBuddy(), dialog.GetDlgItem(1001)); // the control before it
}

TEST_F(DialogFixture, DoModalRunsItsLoopUntilAButtonEndsIt)
{
    struct Case {
        std::vector<int> clicks;
        std::intptr_t result;
        int pumped;
    };
    const Case cases[] = {
        { { 1001, IDOK }, IDOK, 2 }, // a click on an edit does nothing
        { { IDCANCEL }, IDCANCEL, 1 }, { {}, IDCANCEL, 1 }, // no input left: closed from the system menu
    };
    SetModalLoopPump(ClickNext);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        s_clicks = c.clicks;
        s_pumped = 0;
        CDialog dialog(50);
        EXPECT_EQ(dialog.DoModal(), c.result);
        EXPECT_EQ(s_pumped, c.pumped);
        EXPECT_EQ(dialog.GetSafeHwnd(), nullptr);
    }
    SetModalLoopPump(nullptr);
}

TEST_F(DialogFixture, DoModalWithoutItsTemplateFails)
{
    CDialog dialog(9999);
    EXPECT_EQ(dialog.DoModal(), -1);
}

TEST_F(DialogFixture, DoModalWithoutAPumpIsCancelled)
{
    CDialog dialog(50);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}
