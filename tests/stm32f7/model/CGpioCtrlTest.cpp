#include "stm32f7/model/CGpioCtrl.h"

#include "stm32f7/model/ModelFixture.h"

#include <gtest/gtest.h>

TEST(CGpioCtrl, ResetImage)
{
    CGpioCtrl image;
    for (CGpioCtrl::Words* words :
        { &image.moder, &image.pupdr, &image.ospeedr, &image.otyper, &image.odr, &image.afrl, &image.afrh })
        words->fill(0x5A5A5A5Au);
    image.Reset();
    for (std::size_t port = 0; port < CGpioCtrl::kPortCount; ++port) {
        SCOPED_TRACE(port);
        EXPECT_EQ(image.moder[port], port == 0 ? 0xA8000000u : port == 1 ? 0x00000280u : 0u);
        EXPECT_EQ(image.pupdr[port], port == 0 ? 0x64000000u : port == 1 ? 0x00000100u : 0u);
        EXPECT_EQ(image.ospeedr[port], port == 1 ? 0x000000C0u : 0u);
        EXPECT_EQ(image.otyper[port], 0u);
        EXPECT_EQ(image.odr[port], 0u);
        EXPECT_EQ(image.afrl[port], 0u);
        EXPECT_EQ(image.afrh[port], 0u);
    }
}

TEST(CGpioCtrl, LoadDefaultsReadsResetWordsAndAlternateFunctions)
{
    CStm32HighMcuSettings settings;
    LoadTestChip(settings);
    const CGpioCtrl image = settings.MakeDefaultGpio();
    EXPECT_EQ(image.moder[0], 0xA8000000u);
    EXPECT_EQ(image.otyper[0], 1u);
    EXPECT_EQ(image.ospeedr[0], 0x0C000000u);
    EXPECT_EQ(image.moder[1], 0x00000280u);
    EXPECT_EQ(image.pupdr[1], 0x00000100u) << "a word the port does not describe keeps its reset value";
    EXPECT_EQ(image.afrh[1], 0x00000074u) << "pin 8 on AF4, pin 9 on AF7, pin 10 selects no item";
    EXPECT_EQ(image.afrl[2], 0x0000F000u) << "an alternate function is cut to four bits; a spin box is no combo";
    EXPECT_EQ(image.moder[3], 0u);
}

TEST(CGpioCtrl, AlternateFunctionsReplaceTheirFourBitsOnly)
{
    CGpioCtrl image;
    image.afrh[1] = 0xFFFFFFFF;
    image.SetAlternateFunction(1, 9, 7);
    EXPECT_EQ(image.afrh[1], 0xFFFFFF7Fu);
    image.SetAlternateFunction(1, 0, 0x12);
    EXPECT_EQ(image.afrl[1], 0x00000002u);
    image.SetAlternateFunction(11, 0, 1); // past port K
    image.SetAlternateFunction(0, 16, 1); // past pin 15
    EXPECT_EQ(image.afrl[0], 0u);
}

TEST(CGpioCtrl, LoadStoresThePresentWordsOfOnePort)
{
    CGpioCtrl image;
    image.Load(ParseElement("<GPIO name=\"GPIOZ\"><moder>0x1</moder><afrh>12</afrh><other>5</other>"
                            "<odr>0x2</odr><odr>0x3</odr></GPIO>"),
        2);
    EXPECT_EQ(image.moder[2], 1u);
    EXPECT_EQ(image.afrh[2], 12u);
    EXPECT_EQ(image.odr[2], 3u) << "the last of a repeated name wins";
    EXPECT_EQ(image.pupdr[2], 0u);
    EXPECT_EQ(image.moder[0], 0xA8000000u);

    const CGpioCtrl before = image;
    image.Load(ParseElement("<GPIO><moder>0x1</moder></GPIO>"), 11);
    EXPECT_EQ(image.moder, before.moder);
}

TEST(CGpioCtrl, SaveWritesTheNameAndSevenWords)
{
    CGpioCtrl image;
    image.afrl[10] = 0xABCDEF01;
    boost::property_tree::ptree cpu;
    image.Save(cpu, 10);
    image.Save(cpu, 11);
    ASSERT_EQ(ChildNames(cpu), std::vector<std::string> { "GPIO" });
    const auto& element = cpu.front().second;
    EXPECT_EQ(element.get<std::string>("<xmlattr>.name"), "GPIOK");
    EXPECT_EQ(ChildNames(element),
        (std::vector<std::string> { "moder", "otyper", "ospeedr", "pupdr", "odr", "afrl", "afrh" }));
    EXPECT_EQ(element.get<std::string>("afrl"), "0xABCDEF01");
    EXPECT_EQ(element.get<std::string>("moder"), "0x00000000");
}
