#include "stm32f7/description/CGpioSettings.h"

#include "description/ValueText.h"
#include "description/XmlText.h"
#include "stm32f7/description/DescriptionData.h"

#include <gtest/gtest.h>

using namespace PAVIN;

TEST(CGpioSettings, FindsModesSpeedsAndPortsByExactKey)
{
    MessageBoxCapture boxes;
    CGpioSettings gpio;
    ASSERT_TRUE(gpio.Load(DescriptionData("chip/GPIO_A.pavin")));
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(gpio.AsSettings(), &gpio);
    EXPECT_EQ(gpio.GetKey(), "1.0");

    ASSERT_NE(gpio.GetPinMode(), nullptr);
    EXPECT_NE(FindNestedChild(gpio.GetPinMode(), "CFG_PIN_MODER", "IDC_CMB_MODER"), nullptr);
    ASSERT_NE(gpio.GetPinSpeed(), nullptr); // of whatever class
    EXPECT_NE(gpio.GetPinSpeed()->AsParameter(), nullptr);

    struct Case {
        int port;
        bool found;
        std::uint32_t moderReset;
    };
    const Case cases[] = {
        { 0, true, 0xA8000000u },
        { 1, false, 0 },
        { 10, true, 1 }, // K
        { 11, false, 0 }, // L is described but lies beyond the ports
        { -1, false, 0 },
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.port);
        const CKOVAPavinElement* port = gpio.GetPort(test.port);
        EXPECT_EQ(port != nullptr, test.found);
        EXPECT_EQ(GetElementULong(FindChild(port, "CFG_MODER_RESET")), test.moderReset);
    }
}

TEST(CGpioSettings, ReloadEmptiesAndAFileWithoutConfigurationsLeavesItEmpty)
{
    CGpioSettings gpio;
    ASSERT_TRUE(gpio.Load(DescriptionData("chip/GPIO_A.pavin")));
    ASSERT_TRUE(gpio.Load(DescriptionData("chip/sub/GPIO_B.pavin")));
    EXPECT_EQ(gpio.GetPort(0), nullptr);
    EXPECT_NE(gpio.GetPort(1), nullptr);

    MessageBoxCapture boxes;
    ASSERT_TRUE(gpio.Load(DescriptionData("noconfigurations.pavin")));
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(gpio.ChildCount(), 0u);
}

TEST(CGpioSettings, MissingFileShowsTheReaderBoxAndKeepsTheDescription)
{
    CGpioSettings gpio;
    ASSERT_TRUE(gpio.Load(DescriptionData("chip/GPIO_A.pavin")));
    MessageBoxCapture boxes;
    EXPECT_FALSE(gpio.Load(DescriptionData("chip/MISSING.pavin")));
    EXPECT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_NE(gpio.GetPort(0), nullptr);
}
