#include "stm32f7/document/ParamAnswer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

namespace {

ParamWord Address(void* place) { return reinterpret_cast<ParamWord>(place); }

} // namespace

TEST(ParamAnswer, WritesOnlyIntoTheValueOfAQuery)
{
    std::int32_t value = -99;
    const struct {
        const char* name;
        std::int32_t valueType;
        std::int32_t operation;
        ParamWord word;
        bool written;
    } cases[] = {
        { "integer query", 0, 0, Address(&value), true },
        { "text query takes an integer too", 1, 0, Address(&value), true },
        { "a set's word is a value", 0, 1, Address(&value), false },
        { "an unknown operation", 0, 2, Address(&value), false },
        { "a query without a place", 0, 0, 0, false },
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        value = -99;
        EXPECT_EQ(ParamAnswer(test.valueType, test.operation, test.word).Integer(7), test.written);
        EXPECT_EQ(value, test.written ? 7 : -99);
    }
}

TEST(ParamAnswer, WritesATextOnlyIntoATextQuery)
{
    char buffer[8] = "abcdefg";
    EXPECT_FALSE(ParamAnswer(0, 0, Address(buffer)).Text("xy")) << "an integer's place is too small for a text";
    EXPECT_STREQ(buffer, "abcdefg");
    EXPECT_FALSE(ParamAnswer(1, 1, Address(buffer)).Text("xy"));
    EXPECT_STREQ(buffer, "abcdefg");
    EXPECT_TRUE(ParamAnswer(1, 0, Address(buffer)).Text("xy"));
    EXPECT_STREQ(buffer, "xy");
}

TEST(ParamAnswer, CutsALongTextToTheBufferOnACharacterBoundary)
{
    const struct {
        const char* name;
        std::string text;
        std::size_t kept;
    } cases[] = {
        { "300 single bytes", std::string(300, 'a'), 254 },
        { "254 bytes fit whole", std::string(254, 'b'), 254 },
        { "a double-byte character across the limit", std::string(253, 'c') + "\x83\x52" + std::string(45, 'd'), 253 },
        { "a double-byte character just inside", std::string(252, 'e') + "\x83\x52" + std::string(46, 'f'), 254 },
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        char buffer[kParamTextLimit + 1];
        std::memset(buffer, 'Z', sizeof buffer);
        EXPECT_TRUE(ParamAnswer(1, 0, Address(buffer)).Text(test.text));
        EXPECT_EQ(std::strlen(buffer), test.kept);
        EXPECT_EQ(std::string(buffer), test.text.substr(0, test.kept));
        EXPECT_EQ(buffer[kParamTextLimit], 'Z') << "nothing past the 255 bytes";
    }
}

TEST(ParamAnswer, AnswersWideNumbersInThirtyTwoBits)
{
    std::int32_t value = 0;
    const ParamAnswer answer(0, 0, Address(&value));
    EXPECT_TRUE(answer.Frequency(0x123456789ull));
    EXPECT_EQ(value, 0x23456789);
    EXPECT_TRUE(answer.Unsigned(0x80000000u));
    EXPECT_EQ(value, INT32_MIN);
    EXPECT_TRUE(answer.Count(std::numeric_limits<std::size_t>::max()));
    EXPECT_EQ(value, INT32_MAX);
    EXPECT_TRUE(answer.Flag(true));
    EXPECT_EQ(value, 1);
}
