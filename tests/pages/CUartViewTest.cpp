#include "pages/CUartView.h"
#include "pages/CUartF7View.h"

#include "PageFixture.h"
#include "hostapi/HostRecords.h"
#include "platform/MessageBeep.h"
#include "resources/ResourceIds.h"

#include <cstdint>
#include <iterator>
#include <string>

namespace {

constexpr int kValueControls[]
    = { IDC_ED_DEVID, IDC_ED_INTLVL, IDC_SPIN_INTLVL, IDC_ED_BUFSZ_TX, IDC_SPIN_BUFSZ_TX, IDC_ED_BUFSZ_RX,
          IDC_SPIN_BUFSZ_RX, IDC_ED_XOFF_LVL, IDC_SPIN_XOFF_LVL, IDC_ED_XON_LVL, IDC_SPIN_XON_LVL, IDC_CHK_HARDFLOW };

int s_beeps = 0;
void CountBeep(UINT) { ++s_beeps; }

class UartViewTest : public PageFixture {
protected:
    template <typename Page> Page* Page_(int channel)
    {
        Page* page = Create<Page>(channel);
        Activate(m_pages++);
        return page;
    }
    void TypeChars(HWND edit, const std::string& text)
    {
        for (unsigned char byte : text)
            SendMessage(edit, WM_CHAR, byte);
    }

private:
    int m_pages = 0;
};

} // namespace

TEST_F(UartViewTest, TheGroupTitleIsTheWordAndTheChannelNumber)
{
    Load(BundledChip("STM32F746NG"), "STM32F746NG");
    auto* page = Page_<CUartF7View>(2);
    EXPECT_EQ(Text(Control(page, IDC_GRP_PAGE)), "USART3");
}

TEST_F(UartViewTest, TheTitleTakesTheWordOfTheLoadedResourceLibrary)
{
    HINSTANCE translated = AfxLoadLibrary(TQ6_TRANSLATED_RESOURCES);
    ASSERT_NE(translated, nullptr);
    HINSTANCE kept = AfxGetResourceHandle();
    AfxSetResourceHandle(translated);
    Load(BundledChip("STM32F746NG"), "STM32F746NG");
    auto* page = Page_<CUartF7View>(2);
    AfxSetResourceHandle(kept);
    EXPECT_EQ(Text(Control(page, IDC_GRP_PAGE)), "Serial3");
    DestroyPages(); // before their templates' library goes
    AfxFreeLibrary(translated);
}

TEST_F(UartViewTest, TheDescriptionsReadOnlyFields)
{
    Load(PageData("UARTCHIP.pavin"), "UARTCHIP");
    auto* first = Page_<CUartF7View>(0);
    EXPECT_EQ(Text(Control(first, IDC_ED_INTNO)), "53");
    EXPECT_EQ(Text(Control(first, IDC_ED_TX_SEM)), "ID_TX1");
    EXPECT_EQ(Text(Control(first, IDC_ED_RX_SEM)), "ID_RX1");
    auto* second = Page_<CUartF7View>(1);
    EXPECT_EQ(Text(Control(second, IDC_ED_INTNO)), "54");
    EXPECT_EQ(Text(Control(second, IDC_ED_TX_SEM)), "") << "a semaphore named TX is not the transmit semaphore";
}

TEST_F(UartViewTest, AMissingElementOrIsrLeavesTheTemplatesFields)
{
    Load(PageData("UARTCHIP.pavin"), "UARTCHIP");
    for (int channel : { 3, 4 }) {
        SCOPED_TRACE(channel);
        auto* page = Page_<CUartF7View>(channel);
        EXPECT_EQ(Text(Control(page, IDC_ED_INTNO)), "");
        page->SaveToConfig();
    }
}

TEST_F(UartViewTest, TheLevelIsReadFromTheStartOfItsText)
{
    Load(PageData("UARTCHIP.pavin"), "UARTCHIP");
    auto* page = Page_<CUartF7View>(0);
    const struct {
        const char* text;
        std::int32_t stored;
    } cases[] = { { "12abc", 12 }, { "abc", 0 }, { "", 0 }, { " 300 ", 300 }, { "99999999999", 0 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Type(Control(page, IDC_ED_INTLVL), c.text);
        page->SaveToConfig();
        EXPECT_EQ(Configs().uarts[0].intlvl, c.stored);
    }
}

TEST_F(UartViewTest, TheDeviceIdTakesOnlyItsCharacters)
{
    Load(PageData("UARTCHIP.pavin"), "UARTCHIP");
    Configs().uarts[0].use = true;
    auto* page = Page_<CUartF7View>(0);
    HWND edit = Control(page, IDC_ED_DEVID);
    Type(edit, "");
    BeepObserver kept = SetBeepObserver(CountBeep);
    s_beeps = 0;
    TypeChars(edit, "dev-1_A");
    EXPECT_EQ(s_beeps, 0);
    TypeChars(edit, " #");
    SetBeepObserver(kept);
    EXPECT_EQ(s_beeps, 2);
    EXPECT_EQ(Text(edit), "dev-1_A");
    page->SaveToConfig();
    EXPECT_EQ(Configs().uarts[0].deviceId, "dev-1_A");
}

TEST_F(UartViewTest, OnTheF7PageTheUseDescriptionDecidesTheValueControls)
{
    Load(PageData("UARTCHIP.pavin"), "UARTCHIP");
    for (auto& uart : Configs().uarts)
        uart.use = true;
    const struct {
        int channel;
        bool useEnabled;
        bool valuesEnabled;
    } cases[] = { { 0, true, true }, { 1, true, false }, { 2, false, false } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.channel);
        auto* page = Page_<CUartF7View>(c.channel);
        EXPECT_TRUE(Checked(Control(page, IDC_CHK_USE)));
        EXPECT_EQ(Enabled(Control(page, IDC_CHK_USE)), c.useEnabled);
        for (int id : kValueControls)
            EXPECT_EQ(Enabled(Control(page, id)), c.valuesEnabled) << id;
        EXPECT_EQ(Enabled(Control(page, IDC_CMB_USARTSEL)), c.valuesEnabled);
    }
}

TEST_F(UartViewTest, ChipsBarringUsart3To5DisableTheirUseOnTheBasePage)
{
    for (int chip : { 411, 746 }) {
        SCOPED_TRACE(chip);
        Load(PageData("UARTCHIP.pavin"), "UARTCHIP", chip);
        for (auto& uart : Configs().uarts)
            uart.use = true;
        for (int channel = 0; channel < 5; ++channel) {
            SCOPED_TRACE(channel);
            auto* page = Page_<CUartView>(channel);
            const bool barred = chip == 411 && channel >= 2;
            EXPECT_EQ(Enabled(Control(page, IDC_CHK_USE)), !barred);
            EXPECT_EQ(Enabled(Control(page, IDC_ED_INTLVL)), !barred);
            EXPECT_EQ(Control(page, IDC_CMB_USARTSEL), nullptr);
            page->SaveToConfig();
            EXPECT_TRUE(Configs().uarts[static_cast<std::size_t>(channel)].use) << "a barred check is saved as set";
        }
    }
}

TEST_F(UartViewTest, AClockSourceMatchingNoItemKeepsTheDescriptionsItem)
{
    Load(PageData("UARTCHIP.pavin"), "UARTCHIP");
    Configs().uarts[0].usartsel = 7;
    auto* page = Page_<CUartF7View>(0);
    EXPECT_EQ(Selection(Control(page, IDC_CMB_USARTSEL)), 1);
    page->SaveToConfig();
    EXPECT_EQ(Configs().uarts[0].usartsel, 1);
    Configs().uarts[0].usartsel = 2;
    Activate(0);
    EXPECT_EQ(Selection(Control(page, IDC_CMB_USARTSEL)), 2);
}

TEST_F(UartViewTest, AStoreWithoutAClockSourceKeepsTheRecords)
{
    Load(PageData("UARTCHIP.pavin"), "UARTCHIP");
    Configs().uarts[1].usartsel = 3;
    auto* page = Page_<CUartF7View>(1); // no clock-source description: an empty list
    EXPECT_EQ(Selection(Control(page, IDC_CMB_USARTSEL)), -1);
    page->SaveToConfig();
    EXPECT_EQ(Configs().uarts[1].usartsel, 3);
}

TEST_F(UartViewTest, AClickAnnouncesAtOnceWhileTheRecordWaitsForTheStore)
{
    Load(PageData("UARTCHIP.pavin"), "UARTCHIP");
    auto* page = Page_<CUartF7View>(0);
    messages.clear();
    Click(Control(page, IDC_CHK_USE));
    ASSERT_EQ(messages.size(), 3u); // two semaphores, one ISR
    for (const auto& message : messages)
        EXPECT_EQ(message.message, HostMsgAddKernelObject);
    EXPECT_FALSE(Configs().uarts[0].use);
    EXPECT_TRUE(Enabled(Control(page, IDC_ED_INTLVL)));
    messages.clear();
    Activate(0); // again before a store: announced from the record
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0].message, HostMsgRemoveKernelObject);
    EXPECT_FALSE(Checked(Control(page, IDC_CHK_USE)));
    Click(Control(page, IDC_CHK_USE));
    page->SaveToConfig();
    EXPECT_TRUE(Configs().uarts[0].use);
}

TEST_F(UartViewTest, TheFlowControlAndTheDefaultDeviceId)
{
    Load(PageData("UARTCHIP.pavin"), "UARTCHIP");
    Configs().uarts[1].deviceId = "";
    auto* page = Page_<CUartF7View>(1);
    EXPECT_EQ(Text(Control(page, IDC_ED_DEVID)), "") << "the record's id replaces DID_USART2";
    page->SetupFromDescription();
    EXPECT_EQ(Text(Control(page, IDC_ED_DEVID)), "DID_USART2");
    Configs().uarts[0].hardflow = false;
    auto* first = Page_<CUartF7View>(0);
    EXPECT_FALSE(Checked(Control(first, IDC_CHK_HARDFLOW)));
}

// Two channels whose settings differ from each other's: the load shows each setting in its own control
// and the store takes it from there.
TEST_F(UartViewTest, EachSettingGoesThroughItsOwnControl)
{
    Load(PageData("UARTCHIP.pavin"), "UARTCHIP");
    const struct {
        const char* name;
        bool use;
        const char* deviceId;
        std::int32_t intlvl, txbufsz, rxbufsz, xoff, xon;
        bool hardflow;
        std::int32_t usartsel;
    } cases[] = {
        { "used", true, "DID_FIRST", 224, 512, 128, 96, 32, false, 2 },
        { "unused", false, "DID_SECOND", 160, 64, 1024, 768, 256, true, 0 },
    };
    const auto set = [this](const auto& settings) {
        CUart& uart = Configs().uarts[0];
        uart.use = settings.use;
        uart.deviceId = settings.deviceId;
        uart.intlvl = settings.intlvl;
        uart.txbufsz = settings.txbufsz;
        uart.rxbufsz = settings.rxbufsz;
        uart.xoff = settings.xoff;
        uart.xon = settings.xon;
        uart.hardflow = settings.hardflow;
        uart.usartsel = settings.usartsel;
    };
    auto* page = Page_<CUartF7View>(0);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& test = cases[i];
        SCOPED_TRACE(test.name);
        set(test);
        Activate(0);
        const struct {
            int id;
            std::string text;
        } shown[] = { { IDC_ED_DEVID, test.deviceId }, { IDC_ED_INTLVL, std::to_string(test.intlvl) },
            { IDC_ED_BUFSZ_TX, std::to_string(test.txbufsz) }, { IDC_ED_BUFSZ_RX, std::to_string(test.rxbufsz) },
            { IDC_ED_XOFF_LVL, std::to_string(test.xoff) }, { IDC_ED_XON_LVL, std::to_string(test.xon) } };
        for (const auto& control : shown)
            EXPECT_EQ(Text(Control(page, control.id)), control.text) << control.id;
        EXPECT_EQ(Checked(Control(page, IDC_CHK_USE)), test.use);
        EXPECT_EQ(Checked(Control(page, IDC_CHK_HARDFLOW)), test.hardflow);
        EXPECT_EQ(Selection(Control(page, IDC_CMB_USARTSEL)), test.usartsel); // the items hold 0, 1 and 2 in order
        set(cases[1 - i]); // what a store that leaves a setting out keeps
        page->SaveToConfig();
        const CUart& stored = Configs().uarts[0];
        EXPECT_EQ(stored.use, test.use);
        EXPECT_EQ(stored.deviceId, test.deviceId);
        EXPECT_EQ(stored.intlvl, test.intlvl);
        EXPECT_EQ(stored.txbufsz, test.txbufsz);
        EXPECT_EQ(stored.rxbufsz, test.rxbufsz);
        EXPECT_EQ(stored.xoff, test.xoff);
        EXPECT_EQ(stored.xon, test.xon);
        EXPECT_EQ(stored.hardflow, test.hardflow);
        EXPECT_EQ(stored.usartsel, test.usartsel);
    }
}
