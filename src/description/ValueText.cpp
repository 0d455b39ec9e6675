#include "description/ValueText.h"

#include "description/CKOVAPavinComboBox.h"
#include "description/CKOVAPavinElement.h"

#include <charconv>
#include <limits>

namespace PAVIN {

namespace {

    constexpr std::uint64_t kSignedLimit = 0x80000000u; // magnitude of the most negative signed value

    bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

    bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

    bool HasHexPrefix(std::string_view text) { return text.size() >= 2 && text[0] == '0' && text[1] == 'x'; }

    enum class Sign { Allowed, Refused };
    enum class Prefix { Allowed, Refused };

    struct Digits {
        bool negative = false;
        std::optional<std::uint64_t> magnitude; // empty when the digits exceed 64 bits, which fits no result
        std::size_t end = 0; // just past the last digit
    };

    // White space, a sign and the digits of the radix, as a stream extraction takes them; empty when no
    // digit follows.
    std::optional<Digits> ReadDigits(std::string_view text, int radix, Prefix prefix, Sign sign)
    {
        std::size_t at = 0;
        while (at < text.size() && IsSpace(text[at]))
            ++at;
        Digits digits;
        if (sign == Sign::Allowed && at < text.size() && (text[at] == '+' || text[at] == '-')) {
            digits.negative = text[at] == '-';
            ++at;
        }
        if (prefix == Prefix::Allowed && text.size() - at > 2 && text[at] == '0'
            && (text[at + 1] == 'x' || text[at + 1] == 'X') && IsHexDigit(text[at + 2]))
            at += 2;
        std::uint64_t magnitude = 0;
        auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), magnitude, radix);
        if (error == std::errc::invalid_argument)
            return std::nullopt;
        if (error == std::errc())
            digits.magnitude = magnitude;
        digits.end = static_cast<std::size_t>(end - text.data());
        return digits;
    }

    std::optional<std::int32_t> FitSigned(const Digits& digits)
    {
        if (!digits.magnitude || *digits.magnitude > (digits.negative ? kSignedLimit : kSignedLimit - 1))
            return std::nullopt;
        const auto magnitude = static_cast<std::int64_t>(*digits.magnitude);
        return static_cast<std::int32_t>(digits.negative ? -magnitude : magnitude);
    }

    // A minus sign wraps, as a stream extraction of an unsigned type does.
    std::optional<std::uint32_t> FitUnsignedWrapping(const Digits& digits)
    {
        if (!digits.magnitude || *digits.magnitude > std::numeric_limits<std::uint32_t>::max())
            return std::nullopt;
        const auto value = static_cast<std::uint32_t>(*digits.magnitude);
        return digits.negative ? 0u - value : value;
    }

    std::int32_t ToSigned(const std::optional<Digits>& digits) { return digits ? FitSigned(*digits).value_or(0) : 0; }

    std::uint32_t ToUnsigned(const std::optional<Digits>& digits)
    {
        return digits ? FitUnsignedWrapping(*digits).value_or(0) : 0;
    }

    // The digits that the rule reads: after "0x" for a hexadecimal text, else the decimal text.
    std::optional<Digits> ReadValueDigits(std::string_view text)
    {
        if (HasHexPrefix(text) && IsHexNumber(text))
            return ReadDigits(text.substr(2), 16, Prefix::Refused, Sign::Allowed);
        return ReadDigits(text, 10, Prefix::Refused, Sign::Allowed);
    }

    // The digits of a whole number, which ends with its text.
    std::optional<Digits> ReadWholeDigits(std::string_view text)
    {
        text = TrimWhiteSpace(text);
        auto digits = ReadDigits(text, 10, Prefix::Refused, Sign::Allowed);
        if (!digits || digits->end != text.size())
            return std::nullopt;
        return digits;
    }

} // namespace

bool IsHexNumber(std::string_view text)
{
    if (text.empty())
        return false;
    if (text.size() > 2 && HasHexPrefix(text))
        text.remove_prefix(2);
    for (char c : text) {
        if (!IsHexDigit(c))
            return false;
    }
    return true;
}

std::int32_t ParseIntRadix(std::string_view text, int radix)
{
    if (radix != 8 && radix != 10 && radix != 16)
        return 0;
    return ToSigned(ReadDigits(text, radix, radix == 16 ? Prefix::Allowed : Prefix::Refused, Sign::Allowed));
}

std::int32_t ParseValueInt(std::string_view text) { return ToSigned(ReadValueDigits(text)); }

std::uint32_t ParseValueUInt(std::string_view text) { return ToUnsigned(ReadValueDigits(text)); }

std::optional<std::int32_t> ParseWholeDecimal(std::string_view text)
{
    auto digits = ReadWholeDigits(text);
    return digits ? FitSigned(*digits) : std::nullopt;
}

std::optional<std::uint32_t> ParseWholeUnsigned(std::string_view text)
{
    auto digits = ReadWholeDigits(text);
    if (!digits || digits->negative)
        return std::nullopt;
    return FitUnsignedWrapping(*digits);
}

std::optional<std::uint64_t> ParseWholeUInt64(std::string_view text)
{
    auto digits = ReadWholeDigits(text);
    if (!digits || digits->negative)
        return std::nullopt;
    return digits->magnitude;
}

std::optional<bool> ParseWholeBoolean(std::string_view text)
{
    text = TrimWhiteSpace(text);
    if (text == "true" || text == "1")
        return true;
    if (text == "false" || text == "0")
        return false;
    return std::nullopt;
}

std::optional<std::uint32_t> ParseHexOrLeadingDigits(std::string_view text)
{
    const bool hexadecimal = HasHexPrefix(text) && IsHexNumber(text);
    auto digits = hexadecimal ? ReadDigits(text.substr(2), 16, Prefix::Refused, Sign::Refused)
                              : ReadDigits(text, 10, Prefix::Refused, Sign::Refused);
    if (!digits)
        return 0;
    return FitUnsignedWrapping(*digits);
}

std::string_view TrimWhiteSpace(std::string_view text)
{
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

std::uint32_t GetIntValue(const CKOVAPavinElement* element)
{
    return element ? ParseValueUInt(element->ValueText()) : 0;
}

std::int32_t GetElementInt(const CKOVAPavinElement* element)
{
    return element ? ParseValueInt(element->ValueText()) : 0;
}

std::int32_t GetElementLong(const CKOVAPavinElement* element) { return GetElementInt(element); }

std::uint32_t GetElementULong(const CKOVAPavinElement* element) { return GetIntValue(element); }

std::int32_t GetItemInt(const ComboItem& item) { return ParseValueInt(item.data); }

std::uint32_t ItemDataValue(const ComboItem& item) { return ParseValueUInt(item.data); }

} // namespace PAVIN
