#include "description/CKOVAPavinUartCommon.h"

#include "description/DeviceFixture.h"

#include <gtest/gtest.h>

using namespace PAVIN;

TEST(CKOVAPavinUartCommon, ReadsOnlyTheDriver)
{
    CKOVAPavinUartCommon common;
    common.Parse(DeviceCategoryNode("USART-COMMON"), nullptr);
    EXPECT_EQ(common.GetKey(), "USART-COMMON");
    EXPECT_EQ(common.AsCategory(), &common);
    EXPECT_EQ(common.Driver().initFunction, "_ddr_usart_init");
    EXPECT_EQ(common.Driver().operations, std::vector<std::string> { "_ddr_usart_open" });
    EXPECT_EQ(common.Driver().copyFiles, (std::vector<std::string> { "src\\usart.c", "src\\usart.h" }));
    EXPECT_EQ(common.ChildCount(), 0u); // no parameter and no category becomes an element

    common.Clear();
    EXPECT_TRUE(common.Driver().initFunction.empty());
    EXPECT_TRUE(common.Driver().copyFiles.empty());
    EXPECT_EQ(common.GetKey(), "USART-COMMON");
}
