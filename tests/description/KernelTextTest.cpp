#include "description/KernelText.h"

#include "hostapi/KernelObjectImage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>

using Kernel::KernelText;

namespace {

struct Layout {
    std::uint32_t length = 0;
    std::uint32_t capacity = 0;
    std::uint32_t unused = 0;
};

Layout LayoutOf(const KernelText& text)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(&text);
    Layout layout;
    std::memcpy(&layout.length, bytes + Kernel::Image::kTextLength, 4);
    std::memcpy(&layout.capacity, bytes + Kernel::Image::kTextCapacity, 4);
    std::memcpy(&layout.unused, bytes + 24, 4);
    return layout;
}

bool HeldInline(const KernelText& text) { return text.CStr() == reinterpret_cast<const char*>(&text); }

} // namespace

TEST(KernelText, InlineUpToFifteenBytesElseInABlock)
{
    struct Case {
        std::string text;
        bool inlineText;
        std::uint32_t capacity;
    };
    const Case cases[] = {
        { "", true, 15 },
        { "Task", true, 15 },
        { std::string(15, 'a'), true, 15 },
        { std::string(16, 'b'), false, 16 },
        { "PRIVSEC_TASK_WITH_A_LONG_NAME", false, 29 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        KernelText text(c.text);
        EXPECT_EQ(text.Str(), c.text);
        EXPECT_EQ(text.CStr()[c.text.size()], '\0');
        EXPECT_EQ(HeldInline(text), c.inlineText);
        Layout layout = LayoutOf(text);
        EXPECT_EQ(layout.length, c.text.size());
        EXPECT_EQ(layout.capacity, c.capacity);
        EXPECT_EQ(layout.unused, 0u);
        EXPECT_EQ(text.Capacity(), c.capacity);
    }
}

TEST(KernelText, EmptyTextHasAZeroFirstByte)
{
    KernelText text;
    unsigned char zeros[16] = {};
    EXPECT_EQ(std::memcmp(&text, zeros, sizeof zeros), 0);
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_EQ(LayoutOf(text).capacity, 15u);
}

TEST(KernelText, AssignmentsBetweenInlineAndBlock)
{
    const std::string longer(40, 'x');
    const std::string longest(80, 'y');
    struct Case {
        std::string first;
        std::string second;
        std::uint32_t capacity;
    };
    const Case cases[] = {
        { "short", "other", 15 },
        { "short", longer, 40 },
        { longer, "short", 15 }, // back inline, the block freed
        { longer, "seventeen bytes!!", 40 }, // the block is kept while it is large enough
        { longer, longest, 80 },
        { longest, "", 15 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first + " then " + c.second);
        KernelText text(c.first);
        text = c.second;
        EXPECT_EQ(text.Str(), c.second);
        EXPECT_EQ(text.Length(), c.second.size());
        EXPECT_EQ(text.Capacity(), c.capacity);
        EXPECT_EQ(HeldInline(text), c.capacity == 15);
    }
}

TEST(KernelText, CopiesOwnTheirText)
{
    const std::string longer(30, 'z');
    for (const std::string& value : { std::string("inline"), longer }) {
        SCOPED_TRACE(value);
        KernelText original(value);
        KernelText copy(original);
        KernelText assigned;
        assigned = original;
        original = "changed";
        EXPECT_EQ(copy, value);
        EXPECT_EQ(assigned, value);
        EXPECT_NE(copy.CStr(), original.CStr());

        KernelText moved(std::move(copy));
        EXPECT_EQ(moved, value);
        EXPECT_TRUE(copy.IsEmpty()); // NOLINT: a moved-from text is empty
        KernelText target("old");
        target = std::move(moved);
        EXPECT_EQ(target, value);
        EXPECT_TRUE(moved.IsEmpty()); // NOLINT
    }
}

TEST(KernelText, SelfAndAliasingAssignments)
{
    KernelText text(std::string(20, 'q') + "tail");
    const KernelText& same = text;
    text = same;
    EXPECT_EQ(text, std::string(20, 'q') + "tail");
    text = text.View().substr(20); // from its own block into inline bytes
    EXPECT_EQ(text, "tail");
    text = text.View().substr(1); // within its own inline bytes
    EXPECT_EQ(text, "ail");
}
