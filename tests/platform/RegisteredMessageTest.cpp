#include "platform/RegisteredMessage.h"

#include <gtest/gtest.h>

TEST(RegisteredMessage, OneMessagePerName)
{
    const UINT first = RegisterWindowMessage("test first");
    const UINT second = RegisterWindowMessage("test second");
    EXPECT_GE(first, 0xC000u);
    EXPECT_NE(first, second);
    EXPECT_EQ(RegisterWindowMessage("test first"), first);
    EXPECT_EQ(RegisterWindowMessage(""), 0u);
    EXPECT_EQ(RegisterWindowMessage(nullptr), 0u);
}
