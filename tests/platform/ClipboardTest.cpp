#include "platform/Clipboard.h"

#include <gtest/gtest.h>

TEST(Clipboard, HoldsTheLastText)
{
    SetClipboardText("one");
    SetClipboardText("two");
    EXPECT_EQ(ClipboardText(), "two");
    SetClipboardText("");
}
