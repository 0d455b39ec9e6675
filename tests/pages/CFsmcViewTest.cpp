#include "pages/CFsmcView.h"

#include "PageFixture.h"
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

class FsmcViewTest : public PageFixture {
protected:
    void LoadChip(int cpuId = 746)
    {
        Load(PageData("FSMCCHIP.pavin"), "FSMCCHIP", cpuId);
        for (auto& bank : Configs().fsmc.banks)
            bank.use = true;
    }
    CFsmcView* Open()
    {
        CFsmcView* page = Create<CFsmcView>();
        Activate(0);
        return page;
    }
    // The control of the bank page shown on the tab.
    static HWND BankControl(CFsmcView* view, int tab, int id)
    {
        auto* sheet = static_cast<CPropertySheet*>(CWnd::FromHandle(Control(view, 0)));
        return Control(sheet->GetPage(tab), id);
    }
    static void ShowTab(CFsmcView* view, int tab) { SendMessage(Control(view, 0), PSM_SETCURSEL, tab); }
    FsmcBank& Bank(int index) { return Configs().fsmc.banks[static_cast<std::size_t>(index)]; }
};

} // namespace

TEST_F(FsmcViewTest, TheTabsAndThePlaceOfTheSheet)
{
    LoadChip();
    CFsmcView* view = Open();
    auto* sheet = static_cast<CPropertySheet*>(CWnd::FromHandle(Control(view, 0)));
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->GetPageCount(), 4);
    for (int tab = 0; tab < 4; ++tab)
        EXPECT_EQ(Text(sheet->GetPage(tab)->GetSafeHwnd()), "Bank1-" + std::to_string(tab + 1));
    RECT marker;
    RECT place;
    CWnd::FromHandle(Control(view, IDC_SHEET_FRAME))->GetWindowRect(&marker);
    sheet->GetWindowRect(&place);
    EXPECT_EQ(place.left, marker.left - 7);
    EXPECT_EQ(place.top, marker.top);
    EXPECT_EQ(place.right - place.left, marker.right - marker.left);
}

TEST_F(FsmcViewTest, AnAccessModeBringsItsPresetsAndMemoryTypes)
{
    LoadChip();
    CFsmcView* view = Open();
    Pick(BankControl(view, 0, IDC_CMB_ACCMOD), 1); // mode 2
    EXPECT_EQ(Items(BankControl(view, 0, IDC_CMB_MTYP)), (std::vector<std::string> { "NOR" }));
    EXPECT_EQ(Selection(BankControl(view, 0, IDC_CMB_WAIT)), 1);
    EXPECT_EQ(Selection(BankControl(view, 0, IDC_CMB_MWID)), 2);
    EXPECT_EQ(Text(BankControl(view, 0, IDC_ED_ADDSET)), "3");
    EXPECT_EQ(Text(BankControl(view, 0, IDC_ED_DATAST)), "70");
    EXPECT_FALSE(Enabled(BankControl(view, 0, IDC_CMB_WAIT)));
    EXPECT_TRUE(Enabled(BankControl(view, 0, IDC_CHK_FACCEN)));
    EXPECT_FALSE(Enabled(BankControl(view, 0, IDC_ED_DATAST)));
    view->SaveToConfig();
    EXPECT_EQ(Bank(0).accmod, 1);
    EXPECT_EQ(Bank(0).mtyp, 2);
    EXPECT_EQ(Bank(0).mwid, 2);
    EXPECT_EQ(Bank(0).datast, 70);
}

TEST_F(FsmcViewTest, AMemoryTypeNotOfTheRecordsModeGivesTheModesFirst)
{
    LoadChip();
    Bank(0).accmod = 1; // mode 2: NOR only
    Bank(0).mtyp = 1; // PSRAM, of mode 1
    CFsmcView* view = Open();
    EXPECT_EQ(Items(BankControl(view, 0, IDC_CMB_MTYP)), (std::vector<std::string> { "NOR" }));
    EXPECT_EQ(Selection(BankControl(view, 0, IDC_CMB_MTYP)), 0);
    view->SaveToConfig();
    EXPECT_EQ(Bank(0).mtyp, 2);
}

TEST_F(FsmcViewTest, TheMemoryTypesFollowTheModeTheListShows)
{
    LoadChip();
    Bank(0).accmod = 5; // no item: the list shows mode 1
    Bank(0).mtyp = 2;
    CFsmcView* view = Open();
    EXPECT_EQ(Selection(BankControl(view, 0, IDC_CMB_ACCMOD)), 0);
    EXPECT_EQ(Items(BankControl(view, 0, IDC_CMB_MTYP)), (std::vector<std::string> { "SRAM", "PSRAM" }));
    view->SaveToConfig();
    EXPECT_EQ(Bank(0).accmod, 0);
    EXPECT_EQ(Bank(0).mtyp, 0) << "an item of the mode saved with it";
}

TEST_F(FsmcViewTest, WithoutUseOnlyTheUseCheckIsEnabled)
{
    LoadChip();
    Bank(0).use = false;
    CFsmcView* view = Open();
    EXPECT_TRUE(Enabled(BankControl(view, 0, IDC_CHK_USE)));
    for (int id :
        { IDC_CMB_ACCMOD, IDC_CMB_WAIT, IDC_CMB_MWID, IDC_CMB_MTYP, IDC_CHK_FACCEN, IDC_ED_ADDSET, IDC_ED_ADDSET + 1 })
        EXPECT_FALSE(Enabled(BankControl(view, 0, id))) << id;
    Click(BankControl(view, 0, IDC_CHK_USE));
    EXPECT_TRUE(Enabled(BankControl(view, 0, IDC_CMB_ACCMOD)));
    EXPECT_TRUE(Enabled(BankControl(view, 0, IDC_ED_ADDSET)));
    EXPECT_FALSE(Enabled(BankControl(view, 0, IDC_ED_EXTBUSTURN))) << "mode 1 does not allow it";
}

TEST_F(FsmcViewTest, LeavingATimingNormalisesIt)
{
    LoadChip();
    CFsmcView* view = Open();
    HWND addset = BankControl(view, 0, IDC_ED_ADDSET);
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = { { "0007", "7" }, { "99", "15" } };
    for (const auto& c : cases) {
        Type(addset, c.typed);
        SendMessage(addset, WM_KILLFOCUS);
        EXPECT_EQ(Text(addset), c.shown) << c.typed;
    }
}

TEST_F(FsmcViewTest, FlashAccessBothWays)
{
    LoadChip();
    Bank(0).faccen = 1;
    Bank(1).faccen = 0;
    CFsmcView* view = Open();
    EXPECT_TRUE(Checked(BankControl(view, 0, IDC_CHK_FACCEN)));
    ShowTab(view, 1);
    EXPECT_FALSE(Checked(BankControl(view, 1, IDC_CHK_FACCEN)));
    Bank(0).faccen = 5;
    view->SaveToConfig();
    EXPECT_EQ(Bank(0).faccen, 1);
    EXPECT_EQ(Bank(1).faccen, 0);
}

TEST_F(FsmcViewTest, BelowChip200TheExtendedBusTurnaroundIsHidden)
{
    for (int chip : { 103, 746 }) {
        LoadChip(chip);
        CFsmcView* view = Create<CFsmcView>();
        for (int tab = 0; tab < 4; ++tab) {
            for (int id : { IDC_ED_EXTBUSTURN, IDC_SPIN_EXTBUSTURN, IDC_ST_EXTBUSTURN }) {
                HWND control = BankControl(view, tab, id);
                EXPECT_EQ((GetWindowStyle(control) & WS_VISIBLE) != 0, chip >= 200) << chip << " " << id;
            }
        }
    }
}

TEST_F(FsmcViewTest, ABankNeverShownKeepsItsRecord)
{
    LoadChip();
    Bank(3).accmod = 1;
    Bank(3).mtyp = 1; // not of its mode: a shown tab would correct it
    Bank(3).addset = 99;
    CFsmcView* view = Open();
    view->SaveToConfig();
    Activate(0);
    view->SaveToConfig();
    EXPECT_EQ(Bank(3).mtyp, 1);
    EXPECT_EQ(Bank(3).addset, 99);
}

TEST_F(FsmcViewTest, AUseDescriptionOfData0SavesNoUse)
{
    Load(PageData("FSMCUSE0.pavin"), "FSMCUSE0");
    Bank(0).use = true;
    Bank(0).accmod = 4;
    Bank(0).mwid = 2;
    CFsmcView* view = Open();
    EXPECT_TRUE(Checked(BankControl(view, 0, IDC_CHK_USE)));
    view->SaveToConfig();
    EXPECT_FALSE(Bank(0).use);
    // Without their pairs the access mode, the wait and the memory type store 0, the bus width 1.
    EXPECT_EQ(Bank(0).accmod, 0);
    EXPECT_EQ(Bank(0).mwid, 1);
    EXPECT_EQ(Bank(0).mtyp, 0);
}

namespace {

// The timings in the order of their edits, each edit's up-down control after it.
std::int32_t FsmcBank::*const kTimings[] = { &FsmcBank::addset, &FsmcBank::datast, &FsmcBank::addhld,
    &FsmcBank::busturn, &FsmcBank::extaddset, &FsmcBank::extdatast, &FsmcBank::extaddhld, &FsmcBank::extbusturn };

struct BankSettings {
    std::int32_t accmod, wait, mwid, mtyp, faccen;
    std::int32_t timings[std::size(kTimings)];
};

void SetSettings(FsmcBank& bank, const BankSettings& settings)
{
    bank.accmod = settings.accmod;
    bank.wait = settings.wait;
    bank.mwid = settings.mwid;
    bank.mtyp = settings.mtyp;
    bank.faccen = settings.faccen;
    for (std::size_t timing = 0; timing < std::size(kTimings); ++timing)
        bank.*kTimings[timing] = settings.timings[timing];
}

void ExpectSettings(const FsmcBank& bank, const BankSettings& expected)
{
    EXPECT_EQ(bank.accmod, expected.accmod);
    EXPECT_EQ(bank.wait, expected.wait);
    EXPECT_EQ(bank.mwid, expected.mwid);
    EXPECT_EQ(bank.mtyp, expected.mtyp);
    EXPECT_EQ(bank.faccen, expected.faccen);
    for (std::size_t timing = 0; timing < std::size(kTimings); ++timing)
        EXPECT_EQ(bank.*kTimings[timing], expected.timings[timing]) << timing;
}

} // namespace

// Two banks, so that any two settings that share a value in one differ in the other: the load shows
// each in its own control and the store takes it from there.
TEST_F(FsmcViewTest, EachSettingGoesThroughItsOwnControl)
{
    LoadChip();
    const struct {
        const char* name;
        BankSettings settings;
        int accessModeItem, memoryTypeItem;
    } cases[] = {
        { "NOR flash in mode 2", { 1, 0, 2, 2, 1, { 3, 60, 5, 6, 7, 40, 8, 9 } }, 1, 0 },
        // WAIT and MTYP differ here too: in mode 2 each list lacks the other's value and shows its first item.
        { "PSRAM in mode 1", { 0, 0, 2, 1, 1, { 12, 90, 11, 10, 13, 70, 14, 2 } }, 0, 1 },
    };
    SetSettings(Bank(0), cases[0].settings);
    SetSettings(Bank(1), cases[1].settings);
    CFsmcView* view = Open();
    ShowTab(view, 1);
    for (int tab = 0; tab < 2; ++tab) {
        const auto& test = cases[tab];
        SCOPED_TRACE(test.name);
        EXPECT_EQ(Selection(BankControl(view, tab, IDC_CMB_ACCMOD)), test.accessModeItem);
        EXPECT_EQ(Selection(BankControl(view, tab, IDC_CMB_WAIT)), test.settings.wait); // items of 0 and 1
        EXPECT_EQ(Selection(BankControl(view, tab, IDC_CMB_MWID)), test.settings.mwid); // items of 0, 1 and 2
        EXPECT_EQ(Selection(BankControl(view, tab, IDC_CMB_MTYP)), test.memoryTypeItem);
        EXPECT_EQ(Checked(BankControl(view, tab, IDC_CHK_FACCEN)), test.settings.faccen == 1);
        for (std::size_t timing = 0; timing < std::size(kTimings); ++timing)
            EXPECT_EQ(Text(BankControl(view, tab, IDC_ED_ADDSET + 2 * static_cast<int>(timing))),
                std::to_string(test.settings.timings[timing]))
                << timing;
    }
    SetSettings(Bank(0), cases[1].settings); // what a store that leaves a setting out keeps
    SetSettings(Bank(1), cases[0].settings);
    view->SaveToConfig();
    for (int bank = 0; bank < 2; ++bank) {
        SCOPED_TRACE(cases[bank].name);
        ExpectSettings(Bank(bank), cases[bank].settings);
    }
}
