#include "description/CKOVAPavinUart.h"

#include "description/DeviceFixture.h"

#include <gtest/gtest.h>

using namespace PAVIN;

TEST(CKOVAPavinUart, ReadsItsRecordsAndSkipsADriver)
{
    CKOVAPavinUart uart;
    uart.Parse(DeviceCategoryNode("USART1"), nullptr);
    EXPECT_EQ(uart.GetKey(), "USART1");
    EXPECT_EQ(uart.AsCategory(), &uart);
    ASSERT_EQ(uart.Isrs().size(), 1u);
    EXPECT_EQ(uart.Isrs()[0].id, "usart1_isr");
    EXPECT_EQ(uart.Isrs()[0].interruptNumber, 53);
    ASSERT_EQ(uart.Semaphores().size(), 2u);
    EXPECT_EQ(uart.Semaphores()[0].id, "ID_USART1_TX");
    EXPECT_EQ(uart.Semaphores()[0].maximumCount, 1);
    EXPECT_EQ(uart.Semaphores()[1].id, "ID_USART1_RX");
    EXPECT_EQ(uart.Semaphores()[1].maximumCount, 255);
    EXPECT_EQ(uart.ChildCount(), 1u); // the parameter; the Driver tag is not one of this element
    EXPECT_NE(FindNestedChild(&uart, "CFG_USART_USE", "IDC_CHK_USE"), nullptr);

    uart.Clear();
    EXPECT_TRUE(uart.Isrs().empty());
    EXPECT_TRUE(uart.Semaphores().empty());
    EXPECT_EQ(uart.ChildCount(), 0u);
    EXPECT_EQ(uart.GetKey(), "USART1");
}
