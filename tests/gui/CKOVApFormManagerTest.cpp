#include "gui/CKOVApFormManager.h"

#include "gui/CKOVApFormView.h"
#include "platform/CFrameWnd.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

class CountingView : public GUI::CKOVApFormView {
    DECLARE_DYNCREATE(CountingView)

public:
    CountingView()
        : CKOVApFormView(138)
    {
    }

    void OnInitialUpdate() override { ++initialUpdates; }

    int initialUpdates = 0;
};

IMPLEMENT_DYNCREATE(CountingView, GUI::CKOVApFormView)

class EdgeView : public CountingView {
    DECLARE_DYNCREATE(EdgeView)

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override
    {
        cs.dwExStyle |= WS_EX_CLIENTEDGE;
        return CountingView::PreCreateWindow(cs);
    }
};

IMPLEMENT_DYNCREATE(EdgeView, CountingView)

class ThrowingView : public CountingView {
    DECLARE_DYNCREATE(ThrowingView)

public:
    void OnInitialUpdate() override { throw std::runtime_error("set-up failed"); }
};

IMPLEMENT_DYNCREATE(ThrowingView, CountingView)

std::vector<std::string> s_events;

// Logs its initial updates and its activations under its name.
class LoggingView : public CountingView {
    DECLARE_DYNCREATE(LoggingView)

public:
    void OnInitialUpdate() override { s_events.push_back(name + " loads"); }
    void OnActivateView(BOOL activate, CView* activateView, CView* deactiveView) override
    {
        s_events.push_back(name + (activate ? " activated" : " deactivated"));
        CountingView::OnActivateView(activate, activateView, deactiveView);
    }

    std::string name;
};

IMPLEMENT_DYNCREATE(LoggingView, CountingView)

class FormManagerTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create(nullptr, "frame", 0, RECT { 0, 0, 640, 480 }, nullptr, 0));
        manager.SetFrame(&frame);
    }

    CountingView* AddPage(const char* title)
    {
        FormContext context;
        return static_cast<CountingView*>(manager.CreateForm(&context, title, RUNTIME_CLASS(CountingView), 0, 0));
    }

    void TearDown() override { manager.DestroyAllForms(); }

    CFrameWnd frame;
    GUI::CKOVApFormManager manager;
};

} // namespace

TEST_F(FormManagerTest, RegisteredPagesAreHiddenWithIdsAfterTheMainPane)
{
    CountingView* pages[] = { AddPage("a"), AddPage("b"), AddPage("c") };
    ASSERT_EQ(manager.GetCount(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(pages[i], nullptr);
        EXPECT_EQ(pages[i]->GetDlgCtrlID(), 0xE900 + i + 1);
        EXPECT_FALSE(pages[i]->IsWindowVisible());
        EXPECT_EQ(pages[i]->initialUpdates, 1);
        EXPECT_EQ(pages[i]->GetParent(), &frame);
        EXPECT_EQ(pages[i]->GetFormManager(), &manager);
        EXPECT_EQ(manager.GetEntry(i)->reserved, -1);
    }
}

TEST_F(FormManagerTest, ActivationSwapsIdsAndRunsTheInitialUpdateAgain)
{
    CountingView* first = AddPage("a");
    CountingView* second = AddPage("b");
    AddPage("c");
    manager.ActivateForm(0);
    EXPECT_EQ(first->GetDlgCtrlID(), 0xE900);
    EXPECT_EQ(frame.GetActiveView(), first);

    manager.ActivateForm(1);
    EXPECT_EQ(first->GetDlgCtrlID(), 0xE901);
    EXPECT_FALSE(first->IsWindowVisible());
    EXPECT_EQ(second->GetDlgCtrlID(), 0xE900);
    EXPECT_TRUE(second->IsWindowVisible());
    EXPECT_EQ(second->initialUpdates, 2);
    EXPECT_EQ(frame.GetActiveView(), second);
    EXPECT_EQ(manager.GetActiveIndex(), 1);
    RECT client;
    second->GetClientRect(&client);
    EXPECT_EQ(client.right, 640);
    EXPECT_EQ(client.bottom, 480);

    manager.ActivateForm(5);
    EXPECT_EQ(manager.GetActiveIndex(), 1);
    EXPECT_EQ(frame.GetActiveView(), second);
    EXPECT_EQ(manager.GetForm(5), nullptr);
    EXPECT_EQ(manager.GetForm(-1), nullptr);
}

TEST_F(FormManagerTest, ThePageLeftHearsOfItBeforeTheNextOneLoads)
{
    FormContext context;
    for (const char* name : { "a", "b" }) {
        auto* view = static_cast<LoggingView*>(manager.CreateForm(&context, name, RUNTIME_CLASS(LoggingView), 0, 0));
        ASSERT_NE(view, nullptr);
        view->name = name;
    }
    manager.ActivateForm(0);
    s_events.clear();
    manager.ActivateForm(1);
    EXPECT_EQ(s_events, (std::vector<std::string> { "a deactivated", "b activated", "b loads" }));
    s_events.clear();
    manager.ActivateForm(1);
    EXPECT_EQ(s_events, (std::vector<std::string> { "b loads" })) << "the active page is not left";
}

TEST_F(FormManagerTest, APageLeavesTheListWhenItsWindowGoes)
{
    CountingView* first = AddPage("a");
    CountingView* second = AddPage("b");
    CountingView* third = AddPage("c");
    second->DestroyWindow();
    ASSERT_EQ(manager.GetCount(), 2);
    EXPECT_EQ(manager.GetForm(0), first);
    EXPECT_EQ(manager.GetForm(1), third);

    manager.DestroyAllForms();
    EXPECT_EQ(manager.GetCount(), 0);
    EXPECT_EQ(frame.GetWindow(GW_CHILD), nullptr);
    manager.DestroyAllForms(); // an empty list returns at once
}

TEST_F(FormManagerTest, AClassWithoutFactoryOrOfAnotherKindIsNotRegistered)
{
    FormContext context;
    EXPECT_EQ(manager.CreateForm(&context, "x", RUNTIME_CLASS(GUI::CKOVApFormView), 0, 0), nullptr);
    EXPECT_EQ(manager.CreateForm(&context, "x", RUNTIME_CLASS(CWnd), 0, 0), nullptr);
    EXPECT_EQ(manager.GetCount(), 0);
}

TEST_F(FormManagerTest, AClientEdgeViewTakesTheFramesEdge)
{
    frame.ModifyStyleEx(0, WS_EX_CLIENTEDGE);
    ASSERT_NE(AddPage("plain"), nullptr);
    EXPECT_EQ(frame.GetExStyle() & WS_EX_CLIENTEDGE, WS_EX_CLIENTEDGE);

    FormContext context;
    ASSERT_NE(manager.CreateForm(&context, "edge", RUNTIME_CLASS(EdgeView), 0, 0), nullptr);
    EXPECT_EQ(frame.GetExStyle() & WS_EX_CLIENTEDGE, 0u);
}

TEST_F(FormManagerTest, AViewWhoseSetUpThrowsLeavesNoWindowBehind)
{
    AddPage("kept");
    FormContext context;
    EXPECT_THROW(manager.CreateForm(&context, "thrown", RUNTIME_CLASS(ThrowingView), 0, 0), std::runtime_error);
    EXPECT_EQ(manager.GetCount(), 1);
    int children = 0;
    for (CWnd* child = frame.GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT))
        ++children;
    EXPECT_EQ(children, 1) << "the thrown view's window is gone with it";
}
