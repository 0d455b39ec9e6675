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

    struct Digits {
        bool negative = false;
        std::uint64_t magnitude = 0;
    };

    // White space, a sign and the digits of the radix, as a stream extraction takes them; empty when no
    // digit follows or the digits exceed 64 bits (which fits no result).
    std::optional<Digits> ReadDigits(std::string_view text, int radix, bool allowHexPrefix)
    {
        std::size_t at = 0;
        while (at < text.size() && IsSpace(text[at]))
            ++at;
        Digits digits;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            digits.negative = text[at] == '-';
            ++at;
        }
        if (allowHexPrefix && text.size() - at > 2 && text[at] == '0' && (text[at + 1] == 'x' || text[at + 1] == 'X')
            && IsHexDigit(text[at + 2]))
            at += 2;
        auto read = std::from_chars(text.data() + at, text.data() + text.size(), digits.magnitude, radix);
        if (read.ec != std::errc())
            return std::nullopt;
        return digits;
    }

    std::int32_t ToSigned(const std::optional<Digits>& digits)
    {
        if (!digits)
            return 0;
        if (digits->negative)
            return digits->magnitude <= kSignedLimit
                ? static_cast<std::int32_t>(-static_cast<std::int64_t>(digits->magnitude))
                : 0;
        return digits->magnitude < kSignedLimit ? static_cast<std::int32_t>(digits->magnitude) : 0;
    }

    std::uint32_t ToUnsigned(const std::optional<Digits>& digits)
    {
        if (!digits || digits->magnitude > std::numeric_limits<std::uint32_t>::max())
            return 0;
        auto value = static_cast<std::uint32_t>(digits->magnitude);
        return digits->negative ? 0u - value : value;
    }

    // The digits that the rule reads: after "0x" for a hexadecimal text, else the decimal text.
    std::optional<Digits> ReadValueDigits(std::string_view text)
    {
        if (HasHexPrefix(text) && IsHexNumber(text))
            return ReadDigits(text.substr(2), 16, false);
        return ReadDigits(text, 10, false);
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
    return ToSigned(ReadDigits(text, radix, radix == 16));
}

std::int32_t ParseValueInt(std::string_view text) { return ToSigned(ReadValueDigits(text)); }

std::uint32_t ParseValueUInt(std::string_view text) { return ToUnsigned(ReadValueDigits(text)); }

std::optional<std::int32_t> ParseWholeDecimal(std::string_view text)
{
    text = TrimWhiteSpace(text);
    bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '+' || text.front() == '-'))
        text.remove_prefix(1);
    std::uint64_t magnitude = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude, 10);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    if (magnitude > (negative ? kSignedLimit : kSignedLimit - 1))
        return std::nullopt;
    return static_cast<std::int32_t>(
        negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude));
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
