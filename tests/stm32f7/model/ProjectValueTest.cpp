#include "stm32f7/model/ProjectValue.h"

#include "stm32f7/model/ModelFixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

namespace {

std::optional<std::string> Text(const char* text) { return text ? std::optional<std::string>(text) : std::nullopt; }

} // namespace

TEST(ProjectValue, IntegersAreWholeDecimalsOrTheReadDefault)
{
    const struct {
        const char* text;
        std::int32_t expected;
    } cases[] = {
        { "42", 42 },
        { " -7 ", -7 },
        { "+3", 3 },
        { "2147483647", 2147483647 },
        { "2147483648", 99 },
        { "0x10", 99 },
        { "12a", 99 },
        { "", 99 },
        { "yes", 99 },
        { nullptr, 99 },
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.text ? test.text : "(absent)");
        EXPECT_EQ(IntegerOr(Text(test.text), 99), test.expected);
    }
}

TEST(ProjectValue, UnsignedAnd64BitNumbersTakeAPlusSignButRefuseAMinusAndOverflow)
{
    const struct {
        const char* text;
        std::uint32_t expected32;
        std::uint64_t expected64;
    } cases[] = {
        { "3", 3, 3 },
        { "+3", 3, 3 },
        { " +3 ", 3, 3 },
        { "0", 0, 0 },
        { "4294967295", 4294967295u, 4294967295u },
        { "+4294967295", 4294967295u, 4294967295u },
        { "4294967296", 7, 4294967296u },
        { "18446744073709551615", 7, std::numeric_limits<std::uint64_t>::max() },
        { "18446744073709551616", 7, 7 },
        { " 216000000 ", 216000000, 216000000 },
        { "+18446744073709551615", 7, std::numeric_limits<std::uint64_t>::max() },
        { "-1", 7, 7 },
        { "-0", 7, 7 },
        { "+-3", 7, 7 },
        { "1e3", 7, 7 },
        { "", 7, 7 },
        { nullptr, 7, 7 },
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.text ? test.text : "(absent)");
        EXPECT_EQ(UnsignedOr(Text(test.text), 7), test.expected32);
        EXPECT_EQ(UInt64Or(Text(test.text), 7), test.expected64);
    }
}

TEST(ProjectValue, BooleansAreWordsOrDigits)
{
    const struct {
        const char* text;
        bool fallback;
        bool expected;
    } cases[] = {
        { "true", false, true },
        { "1", false, true },
        { "false", true, false },
        { "0", true, false },
        { "yes", true, true },
        { "yes", false, false },
        { "TRUE", false, false },
        { " true ", false, true },
        { "", true, true },
        { nullptr, true, true },
        { nullptr, false, false },
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.text ? test.text : "(absent)");
        EXPECT_EQ(BooleanOr(Text(test.text), test.fallback), test.expected);
    }
    EXPECT_EQ(BooleanText(true), "true");
    EXPECT_EQ(BooleanText(false), "false");
}

TEST(ProjectValue, AnEmptyTextStaysEmpty)
{
    EXPECT_EQ(TextOr(Text(""), "DID_USART"), "");
    EXPECT_EQ(TextOr(Text(nullptr), "DID_USART"), "DID_USART");
}

TEST(ProjectValue, RegisterWords)
{
    const struct {
        const char* text;
        std::uint32_t expected;
    } cases[] = {
        { "0xA8000000", 0xA8000000 },
        { "0xa8000000", 0xA8000000 },
        { "0x1", 1 },
        { "123", 123 },
        { "123abc", 123 },
        { "0xZZ", 0 },
        { "0x", 0 },
        { "0X12", 0 },
        { "", 0 },
        { "abc", 0 },
        { "0xFFFFFFFF", 0xFFFFFFFF },
        { "4294967295", 0xFFFFFFFF },
        { "0x1FFFFFFFF", 0xFFFFFFFF },
        { "99999999999", 0xFFFFFFFF },
        { "0x1FFFFFFFFFFFFFFFFFFFF", 0xFFFFFFFF },
        { " 12", 12 },
        { "-5", 0 },
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.text);
        EXPECT_EQ(RegisterWord(test.text), test.expected);
    }
}

TEST(ProjectValue, RegisterWordsAreWrittenWithTenCharacters)
{
    const struct {
        std::uint32_t value;
        const char* expected;
    } cases[]
        = { { 0, "0x00000000" }, { 0xC0, "0x000000C0" }, { 0xA8000000, "0xA8000000" }, { 0xFFFFFFFF, "0xFFFFFFFF" } };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.expected);
        EXPECT_EQ(RegisterWordText(test.value), test.expected);
        EXPECT_EQ(RegisterWord(RegisterWordText(test.value)), test.value);
    }
}

TEST(ProjectValue, ItemsAreFoundAsAttributesOrChildElements)
{
    const auto element
        = ParseElement(R"(<USART name="USART1" enable=""><CFG_X>5</CFG_X><CFG_X>6</CFG_X><CFG_E/></USART>)");
    EXPECT_EQ(AttributeValue(element, "name"), std::optional<std::string>("USART1"));
    EXPECT_EQ(AttributeValue(element, "enable"), std::optional<std::string>(""));
    EXPECT_EQ(AttributeValue(element, "CFG_X"), std::nullopt);
    EXPECT_EQ(ChildText(element, "CFG_X"), std::optional<std::string>("5")); // the first one counts
    EXPECT_EQ(ChildText(element, "CFG_E"), std::optional<std::string>(""));
    EXPECT_EQ(ChildText(element, "name"), std::nullopt);
}

TEST(ProjectValue, AttributesAreWrittenInOrderBeforeChildren)
{
    boost::property_tree::ptree document;
    boost::property_tree::ptree& element = AddChildElement(document, "E");
    AddChildText(element, "CFG_A", "1");
    AddAttribute(element, "first", "a");
    AddAttribute(element, "second", "b");
    std::ostringstream text;
    boost::property_tree::write_xml(text, document);
    EXPECT_NE(text.str().find(R"(<E first="a" second="b"><CFG_A>1</CFG_A></E>)"), std::string::npos) << text.str();
}
