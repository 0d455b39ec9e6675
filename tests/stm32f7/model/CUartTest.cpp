#include "stm32f7/model/CUart.h"

#include "stm32f7/model/ModelFixture.h"

#include <gtest/gtest.h>

TEST(CUart, ResetValues)
{
    CUart uart;
    uart.use = true;
    uart.deviceId = "DID_X";
    uart.name = "USART9";
    for (std::int32_t* field : { &uart.intlvl, &uart.txbufsz, &uart.rxbufsz, &uart.xoff, &uart.xon, &uart.usartsel })
        *field = 3;
    uart.hardflow = false;
    uart.Reset();
    EXPECT_FALSE(uart.use);
    EXPECT_EQ(uart.deviceId, "");
    EXPECT_EQ(uart.name, "");
    EXPECT_EQ(uart.intlvl, 240);
    EXPECT_EQ(uart.txbufsz, 256);
    EXPECT_EQ(uart.rxbufsz, 256);
    EXPECT_EQ(uart.xoff, 192);
    EXPECT_EQ(uart.xon, 64);
    EXPECT_TRUE(uart.hardflow);
    EXPECT_EQ(uart.usartsel, 0);
}

TEST(CUart, AnElementWithOnlyItsNameLoadsTheReadDefaults)
{
    CUart uart;
    uart.use = true;
    uart.hardflow = false;
    uart.intlvl = 16;
    uart.txbufsz = 512;
    uart.rxbufsz = 1024;
    uart.xoff = 96;
    uart.xon = 32;
    uart.usartsel = 3;
    uart.Load(ParseElement(R"(<USART name="USART2"/>)"));
    EXPECT_EQ(uart.name, "USART2");
    EXPECT_FALSE(uart.use);
    EXPECT_EQ(uart.deviceId, "DID_USART");
    EXPECT_EQ(uart.intlvl, 240);
    EXPECT_EQ(uart.txbufsz, 256);
    EXPECT_EQ(uart.rxbufsz, 256);
    EXPECT_EQ(uart.xoff, 192);
    EXPECT_EQ(uart.xon, 64);
    EXPECT_TRUE(uart.hardflow);
    EXPECT_EQ(uart.usartsel, 0);
}

TEST(CUart, LoadReadsEveryItem)
{
    CUart uart;
    uart.Load(ParseElement(
        R"(<USART name="U" enable="1"><CFG_STM32F_UARTID></CFG_STM32F_UARTID>)"
        "<CFG_STM32F_UART_INTLVL>16</CFG_STM32F_UART_INTLVL><CFG_STM32F_UART_TXBUFSZ>1</CFG_STM32F_UART_TXBUFSZ>"
        "<CFG_STM32F_UART_RXBUFSZ>2</CFG_STM32F_UART_RXBUFSZ><CFG_STM32F_UART_XOFF>3</CFG_STM32F_UART_XOFF>"
        "<CFG_STM32F_UART_XON>4</CFG_STM32F_UART_XON><CFG_STM32F_UART_HARDFLOW>0</CFG_STM32F_UART_HARDFLOW>"
        "<CFG_STM32F7_UART_USARTSEL>3</CFG_STM32F7_UART_USARTSEL></USART>"));
    EXPECT_TRUE(uart.use);
    EXPECT_EQ(uart.deviceId, ""); // present but empty
    EXPECT_EQ(uart.intlvl, 16);
    EXPECT_EQ(uart.txbufsz, 1);
    EXPECT_EQ(uart.rxbufsz, 2);
    EXPECT_EQ(uart.xoff, 3);
    EXPECT_EQ(uart.xon, 4);
    EXPECT_FALSE(uart.hardflow);
    EXPECT_EQ(uart.usartsel, 3);
}

TEST(CUart, SaveWritesTheUseFlagAndEightElements)
{
    CUart uart;
    uart.use = true;
    uart.deviceId = "DID_USART3";
    uart.name = "ignored";
    uart.intlvl = 224;
    uart.txbufsz = 512;
    uart.rxbufsz = 128;
    uart.xoff = 96;
    uart.xon = 32;
    uart.hardflow = false;
    uart.usartsel = 2;
    boost::property_tree::ptree element;
    uart.Save(element);
    EXPECT_EQ(element.get<std::string>("<xmlattr>.enable"), "true");
    EXPECT_FALSE(element.get_optional<std::string>("<xmlattr>.name"));
    EXPECT_EQ(TextsOfChildren(element),
        (ChildTexts { { "CFG_STM32F_UARTID", "DID_USART3" }, { "CFG_STM32F_UART_INTLVL", "224" },
            { "CFG_STM32F_UART_TXBUFSZ", "512" }, { "CFG_STM32F_UART_RXBUFSZ", "128" },
            { "CFG_STM32F_UART_XOFF", "96" }, { "CFG_STM32F_UART_XON", "32" }, { "CFG_STM32F_UART_HARDFLOW", "false" },
            { "CFG_STM32F7_UART_USARTSEL", "2" } }));
    CUart loaded;
    loaded.Load(element);
    EXPECT_TRUE(loaded.use);
    EXPECT_EQ(loaded.deviceId, "DID_USART3");
}
