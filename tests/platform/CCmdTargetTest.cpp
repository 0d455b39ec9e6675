#include "platform/CCmdTarget.h"

#include "platform/CWnd.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

constexpr UINT kThrowingId = 1;
constexpr UINT kCountingId = 2;
constexpr UINT kNotifyCode = 5;

// A window whose handlers throw, beside one that counts its calls.
class ThrowingWindow : public CWnd {
public:
    ThrowingWindow() { Create(nullptr, "throwing", 0, RECT {}, nullptr, 0); }

    int counted = 0;

protected:
    void OnThrowingCommand() { throw std::runtime_error("command failed"); }
    void OnCountingCommand() { ++counted; }
    void OnThrowingNotify(NMHDR*, LRESULT* result)
    {
        *result = 7;
        throw std::runtime_error("notification failed");
    }
    void OnWindowPosChanging(WINDOWPOS*) { throw 42; }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ThrowingWindow, CWnd)
ON_COMMAND(kThrowingId, OnThrowingCommand)
ON_COMMAND(kCountingId, OnCountingCommand)
ON_NOTIFY(kNotifyCode, kThrowingId, OnThrowingNotify)
ON_WM_WINDOWPOSCHANGING()
END_MESSAGE_MAP()

} // namespace

TEST(CCmdTarget, AThrowingHandlerLeavesTheMessageUnhandled)
{
    ThrowingWindow window;
    NMHDR header { window.m_hWnd, kThrowingId, kNotifyCode };
    WINDOWPOS position {};
    const struct {
        const char* name;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        const char* line;
    } cases[] = {
        { "command", WM_COMMAND, kThrowingId, 0, "message handler: command failed\n" },
        { "notification", WM_NOTIFY, kThrowingId, reinterpret_cast<LPARAM>(&header),
            "message handler: notification failed\n" },
        { "window message", WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&position),
            "message handler: unknown exception\n" },
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        testing::internal::CaptureStderr();
        EXPECT_EQ(window.SendMessage(test.message, test.wParam, test.lParam), 0);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), test.line);
    }
    testing::internal::CaptureStderr();
    EXPECT_FALSE(window.OnCmdMsg(kThrowingId, CN_COMMAND, nullptr, nullptr));
    testing::internal::GetCapturedStderr();

    EXPECT_EQ(window.SendMessage(WM_COMMAND, kCountingId), 1); // the window goes on
    EXPECT_EQ(window.counted, 1);
}
