#include "platform/CCmdTarget.h"

#include "platform/CWnd.h"
#include "platform/RegisteredMessage.h"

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

namespace {

const UINT kRegistered = RegisterWindowMessage("CCmdTargetTest registered");
constexpr UINT kPrivate = WM_USER + 40;

// A window whose character, destruction and message handlers record what they were given.
class HandlingWindow : public CWnd {
public:
    HandlingWindow() { Create(nullptr, "handling", 0, RECT {}, nullptr, 0); }

    UINT character = 0, repeatCount = 0, flags = 0;
    WPARAM messageWord = 0;
    int destroyed = 0;

protected:
    void OnChar(UINT ch, UINT repeat, UINT keyFlags)
    {
        character = ch;
        repeatCount = repeat;
        flags = keyFlags;
    }
    void OnDestroy()
    {
        ++destroyed;
        CWnd::OnDestroy();
    }
    LRESULT OnPrivate(WPARAM wParam, LPARAM lParam)
    {
        messageWord = wParam;
        return lParam + 1;
    }
    LRESULT OnThrowing(WPARAM, LPARAM) { throw std::runtime_error("registered failed"); }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(HandlingWindow, CWnd)
ON_WM_CHAR()
ON_WM_DESTROY()
ON_MESSAGE(kPrivate, OnPrivate)
ON_REGISTERED_MESSAGE(kRegistered, OnThrowing)
END_MESSAGE_MAP()

} // namespace

TEST(CCmdTarget, CharacterDestructionAndMessageHandlersGetTheirArguments)
{
    HandlingWindow window;
    window.SendMessage(WM_CHAR, 'q', 0x001E0003);
    EXPECT_EQ(window.character, static_cast<UINT>('q'));
    EXPECT_EQ(window.repeatCount, 3u);
    EXPECT_EQ(window.flags, 0x1Eu);

    EXPECT_EQ(window.SendMessage(kPrivate, 9, 41), 42) << "the handler's result is the message's";
    EXPECT_EQ(window.messageWord, 9u);

    testing::internal::CaptureStderr();
    EXPECT_EQ(window.SendMessage(kRegistered, 1, 2), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "message handler: registered failed\n");

    window.DestroyWindow();
    EXPECT_EQ(window.destroyed, 1);
}
