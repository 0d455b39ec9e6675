#include "platform/Keyboard.h"

#include <gtest/gtest.h>

TEST(Keyboard, KeysAreUpUntilHeldDown)
{
    EXPECT_EQ(GetKeyState(VK_CONTROL), 0);
    SetKeyDown(VK_CONTROL, true);
    EXPECT_LT(GetKeyState(VK_CONTROL), 0);
    EXPECT_EQ(GetKeyState('V'), 0);
    SetKeyDown(VK_CONTROL, false);
    EXPECT_EQ(GetKeyState(VK_CONTROL), 0);
    SetKeyDown(256, true); // not a key
    SetKeyDown(-1, true);
    EXPECT_EQ(GetKeyState(256), 0);
    EXPECT_EQ(GetKeyState(-1), 0);
}
