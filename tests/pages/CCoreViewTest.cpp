#include "pages/CCoreView.h"

#include "PageFixture.h"
#include "resources/ResourceIds.h"

#include "pages/NumberText.h"
#include "platform/CDialog.h"

#include <cstdint>
#include <iterator>

namespace {

class CoreViewTest : public PageFixture {
protected:
    void SetUp() override
    {
        PageFixture::SetUp();
        Load(BundledChip("STM32F746NG"), "STM32F746NG");
    }
    CCoreView* Page()
    {
        CCoreView* page = Create<CCoreView>();
        Activate(0);
        return page;
    }
    HWND List(CCoreView* page) { return Control(page, IDC_LIST_EXCEPTION); }
    std::vector<std::string> Handlers(CCoreView* page)
    {
        std::vector<std::string> handlers;
        const auto rows = SendMessage(List(page), LVM_GETITEMCOUNT);
        for (int row = 0; row < rows; ++row) {
            char text[128] = {};
            LVITEM item;
            item.iSubItem = 2;
            item.pszText = text;
            item.cchTextMax = sizeof text;
            SendMessage(List(page), LVM_GETITEMTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
            handlers.push_back(text);
        }
        return handlers;
    }
};

// The dialog's input: the handler text to type and the button to click.
std::string s_handlerText;
int s_button = IDOK;
int s_dialogs = 0;

bool EditHandler(CDialog& dialog)
{
    ++s_dialogs;
    SendMessage(GetDlgItem(dialog.GetSafeHwnd(), IDC_ED_EXC_HANDLER), WM_SETTEXT, 0,
        reinterpret_cast<LPARAM>(s_handlerText.c_str()));
    SendMessage(GetDlgItem(dialog.GetSafeHwnd(), s_button), BM_CLICK);
    return true;
}

} // namespace

TEST(IntToString, WritesTheDecimalText)
{
    EXPECT_EQ(IntToString(-1), "-1");
    EXPECT_EQ(IntToString(0), "0");
    EXPECT_EQ(IntToString(-2147483647 - 1), "-2147483648");
}

TEST_F(CoreViewTest, EveryActivationAnnouncesTheSameSysTickRecord)
{
    for (bool used : { true, false }) {
        SCOPED_TRACE(used);
        messages.clear();
        Configs().core.systickUsed = used;
        CCoreView* page = Create<CCoreView>();
        const int index = used ? 0 : 1;
        Activate(index);
        Activate(index);
        ASSERT_EQ(messages.size(), 3u); // creation and two activations
        for (const ObjectMessage& message : messages) {
            EXPECT_EQ(message.message, used ? HostMsgAddKernelObject : HostMsgRemoveKernelObject);
            EXPECT_EQ(message.kind, 14u);
            EXPECT_EQ(message.record, reinterpret_cast<LPARAM>(&Configs().core.systickIsr));
        }
        EXPECT_TRUE(Configs().core.systickIsr.externalUse);
        EXPECT_NE(page, nullptr);
    }
}

TEST_F(CoreViewTest, AClickAnnouncesAtOnceWhileTheModelWaitsForTheStore)
{
    CCoreView* page = Page();
    messages.clear();
    Click(Control(page, IDC_CHK_SYSTICK));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].message, HostMsgRemoveKernelObject);
    EXPECT_TRUE(Configs().core.systickUsed);
    EXPECT_FALSE(Enabled(Control(page, IDC_ED_INTLVL)));
    EXPECT_FALSE(Enabled(Control(page, IDC_SPIN_INTLVL)));
    page->SaveToConfig();
    EXPECT_FALSE(Configs().core.systickUsed);
    EXPECT_EQ(messages.size(), 1u); // the store sends nothing
}

TEST_F(CoreViewTest, TheStoreWritesTheControlsIntoTheModel)
{
    CCoreView* page = Page();
    Type(Control(page, IDC_ED_PREEMP_BIT), " 3 ");
    Type(Control(page, IDC_ED_INTLVL), "no number");
    Click(Control(page, IDC_CHK_SLEEP));
    page->SaveToConfig();
    EXPECT_EQ(Configs().core.priorityBits, 3);
    EXPECT_EQ(Configs().core.systickLevel, 0);
    EXPECT_TRUE(Configs().core.sleepMode);

    Configs().core.priorityBits = 2;
    Activate(0); // a reload shows the model again
    EXPECT_EQ(Text(Control(page, IDC_ED_PREEMP_BIT)), "2");

    Type(Control(page, IDC_ED_PREEMP_BIT), "99999999999");
    Type(Control(page, IDC_ED_INTLVL), "4294967296");
    page->SaveToConfig();
    EXPECT_EQ(Configs().core.priorityBits, -1) << "past 32 bits a stream reads 4294967295";
    EXPECT_EQ(Configs().core.systickLevel, -1);
}

TEST_F(CoreViewTest, OkInTheDialogChangesOnlyThatHandler)
{
    CCoreView* page = Page();
    const auto before = Configs().core.exceptions;
    SetModalLoopPump(EditHandler);
    struct Case {
        const char* typed;
        int button;
        const char* stored;
    };
    const Case cases[]
        = { { "  My_BusFault ", IDOK, "My_BusFault" }, { "ignored", IDCANCEL, "My_BusFault" }, { "   ", IDOK, "" } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        s_handlerText = c.typed;
        s_button = c.button;
        messages.clear();
        ListViewDoubleClick(List(page), 3);
        EXPECT_EQ(Configs().core.exceptions[3].userHandler, c.stored);
        EXPECT_EQ(messages.size(), c.button == IDOK ? 1u : 0u); // OK reloads the page, announcing again
    }
    SetModalLoopPump(nullptr);
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (i == 3)
            continue;
        EXPECT_EQ(Configs().core.exceptions[i].userHandler, before[i].userHandler);
    }
    EXPECT_EQ(Configs().core.exceptions[3].number, before[3].number);
    EXPECT_EQ(Configs().core.exceptions[3].defaultHandler, before[3].defaultHandler);
}

TEST_F(CoreViewTest, SetUpShowsTheSixDefaultsAndTheLoadTheModelsOwnRows)
{
    Configs().core.exceptions.resize(2);
    CCoreView* page = Page();
    EXPECT_EQ(SendMessage(List(page), LVM_GETITEMCOUNT), 2);
    page->SetupFromDescription();
    EXPECT_EQ(SendMessage(List(page), LVM_GETITEMCOUNT), 6);

    // A row past the model's list edits nothing, and the store leaves the model's list as it is.
    s_dialogs = 0;
    SetModalLoopPump(EditHandler);
    ListViewDoubleClick(List(page), 4);
    SetModalLoopPump(nullptr);
    EXPECT_EQ(s_dialogs, 0);
    page->SaveToConfig();
    EXPECT_EQ(Configs().core.exceptions.size(), 2u);
}

TEST_F(CoreViewTest, WithoutACoreCategoryTheControlsKeepTheirTemplateState)
{
    Load(PageData("PAGECHIP.pavin"), "PAGECHIP");
    CCoreView* page = Page();
    EXPECT_EQ(Text(Control(page, IDC_ED_INTNO)), ""); // no SysTick description
    EXPECT_EQ(SendMessage(List(page), LVM_GETITEMCOUNT), 6);
    EXPECT_EQ(Text(Control(page, IDC_ED_PREEMP_BIT)), "8"); // the model's reset value
}

// Two cores whose flags are the other way round: the load shows each setting in its own control
// and the store takes it from there.
TEST_F(CoreViewTest, EachSettingGoesThroughItsOwnControl)
{
    const struct {
        const char* name;
        std::int32_t priorityBits;
        bool systickUsed;
        std::int32_t systickLevel;
        bool sleepMode;
    } cases[] = {
        { "SysTick used", 3, true, 160, false },
        { "sleeping", 2, false, 224, true },
    };
    CCoreView* page = Page();
    auto& core = Configs().core;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& test = cases[i];
        SCOPED_TRACE(test.name);
        core.priorityBits = test.priorityBits;
        core.systickUsed = test.systickUsed;
        core.systickLevel = test.systickLevel;
        core.sleepMode = test.sleepMode;
        Activate(0);
        const auto& other = cases[1 - i]; // what a store that leaves a setting out keeps
        core.priorityBits = other.priorityBits;
        core.systickUsed = other.systickUsed;
        core.systickLevel = other.systickLevel;
        core.sleepMode = other.sleepMode;
        page->SaveToConfig();
        EXPECT_EQ(core.priorityBits, test.priorityBits);
        EXPECT_EQ(core.systickUsed, test.systickUsed);
        EXPECT_EQ(core.systickLevel, test.systickLevel);
        EXPECT_EQ(core.sleepMode, test.sleepMode);
    }
}
