#include "platform/CWnd.h"

#include <gtest/gtest.h>

namespace {

class RecordingWnd : public CWnd {
public:
    explicit RecordingWnd(int* destroyed = nullptr)
        : m_destroyed(destroyed)
    {
    }

protected:
    void PostNcDestroy() override
    {
        if (m_destroyed)
            ++*m_destroyed;
    }

private:
    int* m_destroyed = nullptr;
};

} // namespace

TEST(CWnd, ChildrenKeepTheirOrderAndIds)
{
    CWnd parent;
    ASSERT_TRUE(parent.Create(nullptr, "parent", 0, RECT {}, nullptr, 0));
    CWnd first, second;
    ASSERT_TRUE(first.Create("STATIC", "a", WS_CHILD, RECT {}, &parent, 10));
    ASSERT_TRUE(second.Create("STATIC", "b", WS_CHILD | WS_VISIBLE, RECT {}, &parent, 11));

    EXPECT_EQ(parent.GetWindow(GW_CHILD), &first);
    EXPECT_EQ(first.GetWindow(GW_HWNDNEXT), &second);
    EXPECT_EQ(second.GetWindow(GW_HWNDNEXT), nullptr);
    EXPECT_EQ(parent.GetDlgItem(11), &second);
    EXPECT_EQ(second.GetParent(), &parent);
    EXPECT_FALSE(first.IsWindowVisible());
    EXPECT_TRUE(second.IsWindowVisible());

    CString text;
    second.GetWindowText(text);
    EXPECT_STREQ(text, "b");
}

TEST(CWnd, ChildWithoutParentIsRefused)
{
    CWnd orphan;
    EXPECT_FALSE(orphan.Create("STATIC", "", WS_CHILD, RECT {}, nullptr, 1));
    EXPECT_EQ(orphan.GetSafeHwnd(), nullptr);
}

TEST(CWnd, DestroyedHandleIsUnknownAndObjectsAreTold)
{
    int destroyed = 0;
    RecordingWnd parent(&destroyed);
    RecordingWnd child(&destroyed);
    ASSERT_TRUE(parent.Create(nullptr, "", 0, RECT {}, nullptr, 0));
    ASSERT_TRUE(child.Create("BUTTON", "", WS_CHILD, RECT {}, &parent, 5));
    HWND childHandle = child.GetSafeHwnd();

    EXPECT_TRUE(parent.DestroyWindow());
    EXPECT_EQ(destroyed, 2);
    EXPECT_FALSE(IsWindow(childHandle));
    EXPECT_EQ(CWnd::FromHandle(childHandle), nullptr);
    EXPECT_EQ(child.GetSafeHwnd(), nullptr);
    EXPECT_EQ(SendMessage(childHandle, WM_GETTEXTLENGTH), 0);
}

TEST(CWnd, EnableAndStyles)
{
    CWnd window;
    ASSERT_TRUE(window.Create(nullptr, "", 0, RECT {}, nullptr, 0));
    EXPECT_TRUE(window.IsWindowEnabled());
    EXPECT_FALSE(window.EnableWindow(FALSE));
    EXPECT_FALSE(window.IsWindowEnabled());
    EXPECT_TRUE(window.EnableWindow(TRUE));
    EXPECT_TRUE(window.ModifyStyleEx(0, WS_EX_CLIENTEDGE));
    EXPECT_EQ(window.GetExStyle() & WS_EX_CLIENTEDGE, WS_EX_CLIENTEDGE);
}

TEST(CWnd, AWindowJustAskedAboutIsUnknownOnceDestroyed)
{
    CWnd window;
    ASSERT_TRUE(window.Create(nullptr, "text", 0, RECT {}, nullptr, 0));
    HWND handle = window.GetSafeHwnd();
    EXPECT_EQ(SendMessage(handle, WM_GETTEXTLENGTH), 4);
    EXPECT_TRUE(window.DestroyWindow());
    EXPECT_FALSE(IsWindow(handle));
    EXPECT_EQ(SendMessage(handle, WM_GETTEXTLENGTH), 0);
}

namespace {

constexpr UINT kClassQuery = WM_USER + 1;

LRESULT FirstProcedure(HWND, UINT message, WPARAM, LPARAM) { return message == kClassQuery ? 1 : 0; }

LRESULT SecondProcedure(HWND, UINT message, WPARAM, LPARAM) { return message == kClassQuery ? 2 : 0; }

} // namespace

TEST(CWnd, AWindowGetsTheProcedureItsClassHasAtEachMessage)
{
    HWND window = CreateWindowEx(0, "tq6-late-class", "", 0, RECT {}, nullptr, 0);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(SendMessage(window, kClassQuery), 0); // no procedure yet
    RegisterWindowClass("tq6-late-class", FirstProcedure);
    EXPECT_EQ(SendMessage(window, kClassQuery), 1);
    RegisterWindowClass("tq6-late-class", SecondProcedure);
    EXPECT_EQ(SendMessage(window, kClassQuery), 2);
    CWnd::FromHandle(window)->DestroyWindow();
}
