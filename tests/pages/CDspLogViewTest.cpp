#include "pages/CDspLogView.h"

#include "PageFixture.h"
#include "hostapi/HostRecords.h"
#include "resources/ResourceIds.h"

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Items(HWND combo)
{
    std::vector<std::string> texts;
    const auto* list = static_cast<CComboBox*>(CWnd::FromHandle(combo));
    for (int i = 0; i < list->GetCount(); ++i) {
        CString text;
        list->GetLBText(i, text);
        texts.push_back(text.Str());
    }
    return texts;
}

// The names of the handlers the host was last told to add.
std::vector<std::string> Added(const std::vector<ObjectMessage>& messages)
{
    std::vector<std::string> names;
    for (const auto& message : messages) {
        if (message.message == HostMsgAddKernelObject)
            names.push_back(message.name);
    }
    return names;
}

class DspLogViewTest : public PageFixture {
protected:
    void LoadTraceChip()
    {
        Load(PageData("TRACECHIP.pavin"), "TRACECHIP");
        ASSERT_EQ(Configs().dspLog.timerCount, 2);
    }
    CDspLogView* Open()
    {
        CDspLogView* page = Create<CDspLogView>();
        Activate(0);
        return page;
    }
};

} // namespace

TEST_F(DspLogViewTest, TheTimerListKeepsOnlyTheChipsTimers)
{
    LoadTraceChip();
    CDspLogView* page = Open();
    // Timer count 2: TIM3 and TIM4 go; a timer 0 or a negative one stays.
    EXPECT_EQ(Items(Control(page, IDC_CB_LOG_TMR)), (std::vector<std::string> { "TIM1", "TIM2", "TIM0", "TIMN" }));
    Activate(0);
    EXPECT_EQ(Items(Control(page, IDC_CB_LOG_TMR)).size(), 4u) << "filled once, filtered again";
}

TEST_F(DspLogViewTest, ATimerTheFilterRemovedIsKeptByTheStore)
{
    LoadTraceChip();
    Configs().dspLog.tmr = 3;
    Configs().dspLog.mode = 9;
    CDspLogView* page = Open();
    EXPECT_EQ(Selection(Control(page, IDC_CB_LOG_TMR)), -1);
    EXPECT_EQ(Selection(Control(page, IDC_CB_LOG_MODE)), -1);
    page->SaveToConfig();
    EXPECT_EQ(Configs().dspLog.tmr, 3);
    EXPECT_EQ(Configs().dspLog.mode, 9);
}

TEST_F(DspLogViewTest, PickingATimerShowsItsInterruptAndAnnouncesIt)
{
    LoadTraceChip();
    Configs().dspLog.use = true;
    Configs().dspLog.tmr = 1;
    CDspLogView* page = Open();
    EXPECT_EQ(Text(Control(page, IDC_ED_LOG_INTNO)), "41");
    messages.clear();
    Pick(Control(page, IDC_CB_LOG_TMR), 1); // TIM2
    EXPECT_EQ(Text(Control(page, IDC_ED_LOG_INTNO)), "42");
    EXPECT_EQ(Added(messages), (std::vector<std::string> { "TIM2" }));
    EXPECT_EQ(Configs().dspLog.tmr, 1) << "the timer waits for the store";
    messages.clear();
    Pick(Control(page, IDC_CB_LOG_TMR), 2); // TIM0 has no handler
    EXPECT_EQ(Text(Control(page, IDC_ED_LOG_INTNO)), "42");
    EXPECT_TRUE(messages.empty());
    page->SaveToConfig();
    EXPECT_EQ(Configs().dspLog.tmr, 0);
}

// A load announces the timer twice: once at the step that shows the selected timer's interrupt, once at its
// end; each announcement first withdraws every timer. The page's creation loads it, so does each activation.
TEST_F(DspLogViewTest, ALoadAnnouncesTheTimerAtItsTimerStepAndAtItsEnd)
{
    LoadTraceChip();
    Configs().dspLog.use = true;
    Configs().dspLog.tmr = 1;
    const std::vector<std::string> once { "remove TIM1", "remove TIM2", "remove TIM3", "add TIM1" };
    std::vector<std::string> twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    const auto sent = [this] {
        std::vector<std::string> lines;
        for (const auto& message : messages)
            lines.push_back((message.message == HostMsgAddKernelObject ? "add " : "remove ") + message.name);
        messages.clear();
        return lines;
    };
    Create<CDspLogView>();
    EXPECT_EQ(sent(), twice) << "created";
    Activate(0);
    EXPECT_EQ(sent(), twice) << "activated";
}

TEST_F(DspLogViewTest, TheUseClickWritesTheRecordAndAnnounces)
{
    LoadTraceChip();
    Configs().dspLog.tmr = 2;
    CDspLogView* page = Open();
    EXPECT_FALSE(Enabled(Control(page, IDC_CB_LOG_TMR)));
    messages.clear();
    Click(Control(page, IDC_CHK_LOG));
    EXPECT_TRUE(Configs().dspLog.use);
    EXPECT_EQ(Added(messages), (std::vector<std::string> { "TIM2" }));
    for (int id : { IDC_CB_LOG_TMR, IDC_ED_LOG_INTNO, IDC_CB_LOG_MODE, IDC_ED_LOG_CNT, IDC_CHK_LOG_STA })
        EXPECT_TRUE(Enabled(Control(page, id))) << id;
}

TEST_F(DspLogViewTest, TheCountIsClampedWhenTheEditLosesTheFocus)
{
    LoadTraceChip();
    CDspLogView* page = Open();
    HWND count = Control(page, IDC_ED_LOG_CNT);
    const struct {
        const char* typed;
        const char* shown;
        std::int32_t stored;
    } cases[] = { { "500", "256", 256 }, { "0", "1", 1 }, { "abc", "1", 1 }, { "100", "100", 100 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Type(count, c.typed);
        SendMessage(count, WM_KILLFOCUS);
        EXPECT_EQ(Text(count), c.shown);
        EXPECT_EQ(Configs().dspLog.cnt, c.stored);
    }
}

TEST_F(DspLogViewTest, TheStoreTakesModeCountAndStart)
{
    LoadTraceChip();
    Configs().dspLog.use = true;
    CDspLogView* page = Open();
    Pick(Control(page, IDC_CB_LOG_MODE), 1);
    Click(Control(page, IDC_CHK_LOG_STA));
    Type(Control(page, IDC_ED_LOG_CNT), "12abc");
    page->SaveToConfig();
    EXPECT_EQ(Configs().dspLog.mode, 2);
    EXPECT_TRUE(Configs().dspLog.sta);
    EXPECT_EQ(Configs().dspLog.cnt, 12);
}

// Two traces whose settings differ from each other's: the load shows each setting in its own
// control and the store takes it from there.
TEST_F(DspLogViewTest, EachSettingGoesThroughItsOwnControl)
{
    LoadTraceChip();
    const struct {
        const char* name;
        bool use;
        std::int32_t tmr, mode, cnt;
        bool sta;
    } cases[] = {
        { "used", true, 2, 1, 40, false },
        { "started", false, 1, 2, 100, true },
    };
    const auto set = [this](const auto& settings) {
        CDspLog& trace = Configs().dspLog;
        trace.use = settings.use;
        trace.tmr = settings.tmr;
        trace.mode = settings.mode;
        trace.cnt = settings.cnt;
        trace.sta = settings.sta;
    };
    CDspLogView* page = Create<CDspLogView>();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& test = cases[i];
        SCOPED_TRACE(test.name);
        set(test);
        Activate(0);
        set(cases[1 - i]); // what a store that leaves a setting out keeps
        page->SaveToConfig();
        const CDspLog& stored = Configs().dspLog;
        EXPECT_EQ(stored.use, test.use);
        EXPECT_EQ(stored.tmr, test.tmr);
        EXPECT_EQ(stored.mode, test.mode);
        EXPECT_EQ(stored.cnt, test.cnt);
        EXPECT_EQ(stored.sta, test.sta);
    }
}
