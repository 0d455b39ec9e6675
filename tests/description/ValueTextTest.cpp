#include "description/ValueText.h"

#include "description/CKOVAPavinComboBox.h"
#include "description/CKOVAPavinParameter.h"
#include "description/XmlText.h"

#include <gtest/gtest.h>

#include <string>

using namespace PAVIN;

namespace {

// A leaf parameter whose value text is the given text.
class ValueElement : public CKOVAPavinParameter {
public:
    explicit ValueElement(const std::string& text) { SetValueText(text); }
};

} // namespace

TEST(ValueText, IsHexNumber)
{
    struct Case {
        const char* text;
        bool expected;
    };
    const Case cases[] = {
        { "0x1F", true },
        { "1F", true },
        { "0", true },
        { "123", true },
        { "abcdef", true },
        { "ABCDEF", true },
        { "0x", false }, // the prefix is kept in a two-character text
        { "0X1F", false },
        { "x1", false },
        { "0x1G", false },
        { "", false },
        { " 1", false },
        { "0x0x1", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsHexNumber(c.text), c.expected);
    }
}

TEST(ValueText, ParseIntRadix)
{
    struct Case {
        const char* text;
        int radix;
        std::int32_t expected;
    };
    const Case cases[] = {
        { "17", 8, 15 },
        { "17", 10, 17 },
        { "17", 2, 0 },
        { "17", 0, 0 },
        { "ff", 16, 255 },
        { "0xff", 16, 255 },
        { "0Xff", 16, 255 },
        { "-0x10", 16, -16 },
        { "7fffffff", 16, 2147483647 },
        { "80000000", 16, 0 },
        { "  -12x", 10, -12 },
        { "+9", 10, 9 },
        { "2147483647", 10, 2147483647 },
        { "2147483648", 10, 0 },
        { "-2147483648", 10, -2147483647 - 1 },
        { "-2147483649", 10, 0 },
        { "99999999999999999999999", 10, 0 },
        { "9", 8, 0 },
        { "", 10, 0 },
        { "-", 10, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " radix " + std::to_string(c.radix));
        EXPECT_EQ(ParseIntRadix(c.text, c.radix), c.expected);
    }
}

TEST(ValueText, ElementAndItemReaders)
{
    struct Case {
        const char* text;
        std::uint32_t unsignedValue; // GetIntValue, GetElementULong, ItemDataValue
        std::int32_t signedValue; // GetElementInt, GetElementLong, GetItemInt
    };
    const Case cases[] = {
        { "0x1F", 31, 31 },
        { "0X1F", 0, 0 }, // capital X: decimal, stops at the X
        { "0x", 0, 0 },
        { " 0x10", 0, 0 }, // the prefix must come first
        { "0x1G", 0, 0 }, // not hexadecimal: decimal 0
        { "12abc", 12, 12 },
        { "abc", 0, 0 },
        { "", 0, 0 },
        { "  42", 42, 42 },
        { "+7", 7, 7 },
        { "0xFFFFFFFF", 4294967295u, 0 },
        { "0x80000000", 2147483648u, 0 },
        { "0x7FFFFFFF", 2147483647u, 2147483647 },
        { "0x100000000", 0, 0 },
        { "4294967295", 4294967295u, 0 },
        { "4294967296", 0, 0 },
        { "2147483648", 2147483648u, 0 },
        { "-5", 4294967291u, -5 },
        { "-1", 4294967295u, -1 },
        { "-2147483648", 2147483648u, -2147483647 - 1 },
        { "-4294967296", 0, 0 },
        { "123", 123, 123 }, // hexadecimal digits, but decimal without the prefix
        { "0x00000000000000000001", 1, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ValueElement element(c.text);
        ComboItem item { "text", c.text };
        EXPECT_EQ(GetIntValue(&element), c.unsignedValue);
        EXPECT_EQ(GetElementULong(&element), c.unsignedValue);
        EXPECT_EQ(ItemDataValue(item), c.unsignedValue);
        EXPECT_EQ(ParseValueUInt(c.text), c.unsignedValue);
        EXPECT_EQ(GetElementInt(&element), c.signedValue);
        EXPECT_EQ(GetElementLong(&element), c.signedValue);
        EXPECT_EQ(GetItemInt(item), c.signedValue);
        EXPECT_EQ(ParseValueInt(c.text), c.signedValue);
    }
}

TEST(ValueText, NullElementReadsZero)
{
    EXPECT_EQ(GetIntValue(nullptr), 0u);
    EXPECT_EQ(GetElementInt(nullptr), 0);
}

TEST(ValueText, WholeNumbers)
{
    using Signed = std::optional<std::int32_t>;
    using Unsigned = std::optional<std::uint32_t>;
    using Wide = std::optional<std::uint64_t>;
    const std::nullopt_t none = std::nullopt;
    struct Case {
        const char* text;
        Signed signedValue; // ParseWholeDecimal
        Unsigned unsignedValue; // ParseWholeUnsigned
        Wide wideValue; // ParseWholeUInt64
    };
    const Case cases[] = {
        { "50", 50, 50u, 50u },
        { " 50 ", 50, 50u, 50u },
        { "\t-3\n", -3, none, none },
        { "+7", 7, 7u, 7u },
        { " +7 ", 7, 7u, 7u },
        { "007", 7, 7u, 7u },
        { "0", 0, 0u, 0u },
        { "-0", 0, none, none }, // an unsigned value takes no minus sign
        { "2147483647", 2147483647, 2147483647u, 2147483647u },
        { "-2147483648", -2147483647 - 1, none, none },
        { "2147483648", none, 2147483648u, 2147483648u },
        { "-2147483649", none, none, none },
        { "4294967295", none, 4294967295u, 4294967295u },
        { "+4294967295", none, 4294967295u, 4294967295u },
        { "4294967296", none, none, 4294967296u },
        { "18446744073709551615", none, none, 18446744073709551615u },
        { "+18446744073709551615", none, none, 18446744073709551615u },
        { "18446744073709551616", none, none, none },
        { "99999999999999999999999", none, none, none },
        { "-1", -1, none, none },
        { "0x10", none, none, none },
        { "12abc", none, none, none },
        { "1.5", none, none, none },
        { "1e3", none, none, none },
        { "1 2", none, none, none },
        { "+ 1", none, none, none },
        { "", none, none, none },
        { "  ", none, none, none },
        { "-", none, none, none },
        { "+", none, none, none },
        { "+-1", none, none, none },
        { "++1", none, none, none },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseWholeDecimal(c.text), c.signedValue);
        EXPECT_EQ(ParseWholeUnsigned(c.text), c.unsignedValue);
        EXPECT_EQ(ParseWholeUInt64(c.text), c.wideValue);
    }
}

TEST(ValueText, WholeBooleans)
{
    struct Case {
        const char* text;
        std::optional<bool> expected;
    };
    const Case cases[] = {
        { "true", true },
        { "1", true },
        { "false", false },
        { "0", false },
        { " true\t", true },
        { "\n0 ", false },
        { "TRUE", std::nullopt },
        { "True", std::nullopt },
        { "yes", std::nullopt },
        { "01", std::nullopt },
        { "+1", std::nullopt },
        { "true false", std::nullopt },
        { "", std::nullopt },
        { " ", std::nullopt },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseWholeBoolean(c.text), c.expected);
    }
}

TEST(ValueText, HexOrLeadingDigits)
{
    struct Case {
        const char* text;
        std::optional<std::uint32_t> expected;
    };
    const Case cases[] = {
        { "0x1F", 31u },
        { "0xa8000000", 0xA8000000u },
        { "0xFFFFFFFF", 0xFFFFFFFFu },
        { "0x00000000000000000001", 1u },
        { "0x100000000", std::nullopt },
        { "0x1FFFFFFFFFFFFFFFFFFFF", std::nullopt },
        { "4294967295", 4294967295u },
        { "4294967296", std::nullopt },
        { "99999999999999999999999", std::nullopt },
        { "123", 123u }, // hexadecimal digits, but decimal without the prefix
        { "12z", 12u },
        { " 12", 12u },
        { " 0x10", 0u }, // the prefix must come first: decimal, which stops at the x
        { "0x1G", 0u },
        { "0x", 0u },
        { "0X12", 0u },
        { "-5", 0u },
        { "+5", 0u },
        { "abc", 0u },
        { "", 0u },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseHexOrLeadingDigits(c.text), c.expected);
    }
}
