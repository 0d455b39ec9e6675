#include "pages/CGpioView.h"

#include "PageFixture.h"
#include "resources/ResourceIds.h"

namespace {

constexpr int kPortK = 10;

HWND ModeCombo(const CWnd* page, int pin) { return PageFixture::Control(page, IDC_CMB_MODER0 + pin); }
HWND FunctionCombo(const CWnd* page, int pin) { return PageFixture::Control(page, IDC_CMB_AFR0 + pin); }
HWND SpeedCombo(const CWnd* page, int pin) { return PageFixture::Control(page, IDC_CMB_OSPEEDR0 + pin); }
HWND ValueRadio(const CWnd* page, int pin, int value)
{
    return PageFixture::Control(page, IDC_RD_PIN0_LOW + 2 * pin + value);
}

class GpioViewTest : public PageFixture {
protected:
    CGpioView* Page(int port)
    {
        CGpioView* page = Create<CGpioView>(port);
        Activate(m_pages++);
        return page;
    }

private:
    int m_pages = 0;
};

} // namespace

TEST_F(GpioViewTest, ThePinOfModeValue0x41)
{
    Load(PageData("PAGECHIP.pavin"), "PAGECHIP");
    auto& gpio = Configs().gpio;
    gpio.moder[kPortK] = 0x55555555; // every pin "out", 0x20
    gpio.otyper[kPortK] = 0;
    gpio.pupdr[kPortK] = 0;
    CGpioView* page = Page(kPortK);
    Pick(ModeCombo(page, 3), 3); // "af-up", 0x41
    EXPECT_TRUE(Enabled(FunctionCombo(page, 3)));
    EXPECT_TRUE(Enabled(SpeedCombo(page, 3)));
    EXPECT_FALSE(Enabled(ValueRadio(page, 3, 0)));
    EXPECT_FALSE(Enabled(ValueRadio(page, 3, 1)));
    page->SaveToConfig();
    EXPECT_EQ(gpio.moder[kPortK], 0x55555595u); // pin 3: 10
    EXPECT_EQ(gpio.otyper[kPortK], 0u);
    EXPECT_EQ(gpio.pupdr[kPortK], 0x00000040u); // pin 3: 01
}

TEST_F(GpioViewTest, PortKWithPinsZeroToSevenOnly)
{
    Load(PageData("PAGECHIP.pavin"), "PAGECHIP");
    auto& gpio = Configs().gpio;
    gpio.afrh[kPortK] = 0x12345678;
    gpio.moder[kPortK] = 0x55550000; // pins 8 to 15 outputs, 0 to 7 inputs
    gpio.odr[kPortK] = 0x0000FF00;
    CGpioView* page = Page(kPortK);
    for (int pin = 8; pin < 16; ++pin) {
        SCOPED_TRACE(pin);
        for (HWND control : { ModeCombo(page, pin), FunctionCombo(page, pin), SpeedCombo(page, pin),
                 ValueRadio(page, pin, 0), ValueRadio(page, pin, 1) })
            EXPECT_FALSE(Enabled(control));
        EXPECT_EQ(SendMessage(FunctionCombo(page, pin), CB_GETCOUNT), 0);
    }
    gpio.moder[kPortK] = 0;
    gpio.odr[kPortK] = 0;
    page->SaveToConfig();
    EXPECT_EQ(gpio.afrh[kPortK], 0x12345678u); // never written
    EXPECT_EQ(gpio.moder[kPortK], 0x55550000u); // written back from the disabled rows
    EXPECT_EQ(gpio.odr[kPortK], 0x0000FF00u);
}

TEST_F(GpioViewTest, PickingAnOutputModeChangesTheRowsEnablesAtOnce)
{
    Load(PageData("PAGECHIP.pavin"), "PAGECHIP");
    CGpioView* page = Page(kPortK);
    EXPECT_FALSE(Enabled(SpeedCombo(page, 0))); // input
    Pick(ModeCombo(page, 0), 1); // "out"
    EXPECT_TRUE(Enabled(ValueRadio(page, 0, 0)));
    EXPECT_TRUE(Enabled(ValueRadio(page, 0, 1)));
    EXPECT_TRUE(Enabled(SpeedCombo(page, 0)));
    EXPECT_FALSE(Enabled(FunctionCombo(page, 0)));
    Click(ValueRadio(page, 0, 1));
    EXPECT_FALSE(Checked(ValueRadio(page, 0, 0)));
    EXPECT_EQ(Configs().gpio.moder[kPortK], 0u); // nothing reaches the model before the store
    page->SaveToConfig();
    EXPECT_EQ(Configs().gpio.moder[kPortK], 1u);
    EXPECT_EQ(Configs().gpio.odr[kPortK], 1u);
}

TEST_F(GpioViewTest, AValueWithoutItsItemShowsTheFirstItemAndStoresIt)
{
    Load(PageData("PAGECHIP.pavin"), "PAGECHIP");
    Configs().gpio.ospeedr[kPortK] = 0x1; // pin 0: 01, which the speed list lacks
    Configs().gpio.afrl[kPortK] = 0x3; // pin 0: AF3, which the list lacks
    CGpioView* page = Page(kPortK);
    EXPECT_EQ(Selection(SpeedCombo(page, 0)), 0);
    EXPECT_EQ(Selection(FunctionCombo(page, 0)), 0);
    page->SaveToConfig();
    EXPECT_EQ(Configs().gpio.ospeedr[kPortK], 0u);
    EXPECT_EQ(Configs().gpio.afrl[kPortK], 0u);
}

TEST_F(GpioViewTest, TheBundledPortAShowsItsRegistersAndLabels)
{
    Load(BundledChip("STM32F746NG"), "STM32F746NG");
    CGpioView* page = Page(0);
    for (int pin = 0; pin < 16; ++pin) {
        SCOPED_TRACE(pin);
        EXPECT_EQ(Text(Control(page, IDC_ST_PIN0 + pin)), std::to_string(pin) + ":");
    }
    // The debug pins of the reset image: pin 13 alternate function, push-pull, pull-up.
    EXPECT_TRUE(Enabled(FunctionCombo(page, 13)));
    EXPECT_FALSE(Enabled(FunctionCombo(page, 0)));
    const std::uint32_t before = Configs().gpio.moder[0];
    page->SaveToConfig();
    EXPECT_EQ(Configs().gpio.moder[0], before); // a store of what the page shows changes nothing
}

TEST_F(GpioViewTest, AnItemIsSelectedByItsPlaceNotByItsText)
{
    Load(PageData("PAGECHIP.pavin"), "PAGECHIP");
    Configs().gpio.ospeedr[kPortK] = 0x2; // pin 0: "high", after "high-plus"
    CGpioView* page = Page(kPortK);
    EXPECT_EQ(Selection(SpeedCombo(page, 0)), 2);
    page->SaveToConfig();
    EXPECT_EQ(Configs().gpio.ospeedr[kPortK], 0x2u);
}

TEST_F(GpioViewTest, EachPinShowsAndStoresItsOwnAlternateFunction)
{
    Load(BundledChip("STM32F746NG"), "STM32F746NG");
    auto& gpio = Configs().gpio;
    gpio.afrl[0] = 0x76543210; // pin n on AFn
    gpio.afrh[0] = 0xFEDCBA98;
    CGpioView* page = Page(0);
    for (int pin = 0; pin < 16; ++pin)
        EXPECT_EQ(Selection(FunctionCombo(page, pin)), pin) << "the items are AF0 to AF15";
    gpio.afrl[0] = 0; // what a store that leaves a pin out keeps
    gpio.afrh[0] = 0;
    page->SaveToConfig();
    EXPECT_EQ(gpio.afrl[0], 0x76543210u);
    EXPECT_EQ(gpio.afrh[0], 0xFEDCBA98u);
}
