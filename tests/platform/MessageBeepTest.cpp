#include "platform/MessageBeep.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<UINT> s_beeps;

void RecordBeep(UINT type) { s_beeps.push_back(type); }

} // namespace

TEST(MessageBeep, GoesToTheObserver)
{
    const BeepObserver previous = SetBeepObserver(RecordBeep);
    EXPECT_TRUE(MessageBeep(0xFFFFFFFF));
    EXPECT_EQ(SetBeepObserver(previous), RecordBeep);
    ASSERT_EQ(s_beeps.size(), 1u);
    EXPECT_EQ(s_beeps[0], 0xFFFFFFFFu);

    testing::internal::CaptureStderr();
    MessageBeep(0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "message beep (type 0x0)\n");
    EXPECT_EQ(s_beeps.size(), 1u);
}
