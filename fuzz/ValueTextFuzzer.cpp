// The number reader of the description model against a reference built on the C library's strtoull: the
// rule's choice of radix, the readers of elements and combo items, the radix reader, the whole-decimal
// reader and the trimming, for any text.
#include "FuzzSupport.h"

#include "description/CKOVAPavinComboBox.h"
#include "description/ValueText.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <limits>

namespace {

bool IsCSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
bool IsCHexDigit(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// What strtoull makes of the text in the radix after white space and one sign, before the C library's own
// prefixes and signs can take part: the digits must follow the sign at once.
struct Reference {
    bool read = false; // a digit was read and the magnitude fits 64 bits
    bool negative = false;
    unsigned long long magnitude = 0;
    std::size_t end = 0; // where the digits end
};

Reference ReadReference(const std::string& text, int radix, bool hexPrefix)
{
    Reference reference;
    std::size_t at = 0;
    while (at < text.size() && IsCSpace(text[at]))
        ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        reference.negative = text[at++] == '-';
    if (hexPrefix && at + 2 < text.size() && text[at] == '0' && (text[at + 1] == 'x' || text[at + 1] == 'X')
        && IsCHexDigit(text[at + 2]))
        at += 2;
    const char* digits = text.c_str() + at;
    // strtoull takes white space, a sign and (radix 16) a prefix of its own: none may stand here.
    if (at >= text.size() || IsCSpace(*digits) || *digits == '+' || *digits == '-')
        return reference;
    if (radix == 16 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        reference.read = true; // the "0" of a prefix that strtoull would take
        reference.end = at + 1;
        return reference;
    }
    char* end = nullptr;
    errno = 0;
    const unsigned long long magnitude = std::strtoull(digits, &end, radix);
    if (end == digits || errno == ERANGE)
        return reference;
    reference.read = true;
    reference.magnitude = magnitude;
    reference.end = at + static_cast<std::size_t>(end - digits);
    return reference;
}

std::int32_t ReferenceSigned(const Reference& reference)
{
    if (!reference.read)
        return 0;
    if (reference.negative)
        return reference.magnitude <= 0x80000000ull
            ? static_cast<std::int32_t>(-static_cast<long long>(reference.magnitude))
            : 0;
    return reference.magnitude <= 0x7FFFFFFFull ? static_cast<std::int32_t>(reference.magnitude) : 0;
}

std::uint32_t ReferenceUnsigned(const Reference& reference)
{
    if (!reference.read || reference.magnitude > std::numeric_limits<std::uint32_t>::max())
        return 0;
    const auto value = static_cast<std::uint32_t>(reference.magnitude);
    return reference.negative ? 0u - value : value;
}

// Hexadecimal when the text begins with "0x" and holds hexadecimal digits only after it.
bool ReferenceIsHex(const std::string& text)
{
    if (text.empty())
        return false;
    std::size_t at = text.size() > 2 && text[0] == '0' && text[1] == 'x' ? 2 : 0;
    for (; at < text.size(); ++at) {
        if (!IsCHexDigit(text[at]))
            return false;
    }
    return true;
}

// The text of an element, as a parameter's leaf value is given.
class ValueElement final : public PAVIN::CKOVAPavinElement {
public:
    explicit ValueElement(std::string text) { SetValueText(std::move(text)); }
    const std::string& GetKey() const override { return m_key; }
    void Parse(const boost::property_tree::ptree&, CKOVAPavinElement*) override { }

private:
    std::string m_key;
};

std::string Describe(const std::string& text) { return "for the text \"" + Printable(text) + "\""; }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(InputText(data, size));
    const std::string_view view = text;
    const std::string context = Describe(text);

    const bool hex = ReferenceIsHex(text);
    FUZZ_CHECK(PAVIN::IsHexNumber(view) == hex, "IsHexNumber " + context);

    // The rule: hexadecimal only behind the lower-case prefix of a text that IsHexNumber accepts.
    const bool ruleHex = hex && text.size() >= 2 && text[0] == '0' && text[1] == 'x';
    const Reference rule = ruleHex ? ReadReference(text.substr(2), 16, false) : ReadReference(text, 10, false);
    const std::int32_t expectedSigned = ReferenceSigned(rule);
    const std::uint32_t expectedUnsigned = ReferenceUnsigned(rule);
    FUZZ_CHECK(PAVIN::ParseValueInt(view) == expectedSigned, "ParseValueInt " + context);
    FUZZ_CHECK(PAVIN::ParseValueUInt(view) == expectedUnsigned, "ParseValueUInt " + context);

    const ValueElement element(text);
    FUZZ_CHECK(PAVIN::GetIntValue(&element) == expectedUnsigned, "GetIntValue " + context);
    FUZZ_CHECK(PAVIN::GetElementULong(&element) == expectedUnsigned, "GetElementULong " + context);
    FUZZ_CHECK(PAVIN::GetElementInt(&element) == expectedSigned, "GetElementInt " + context);
    FUZZ_CHECK(PAVIN::GetElementLong(&element) == expectedSigned, "GetElementLong " + context);
    const PAVIN::ComboItem item { "", text };
    FUZZ_CHECK(PAVIN::GetItemInt(item) == expectedSigned, "GetItemInt " + context);
    FUZZ_CHECK(PAVIN::ItemDataValue(item) == expectedUnsigned, "ItemDataValue " + context);

    for (int radix : { 8, 10, 16 }) {
        const std::int32_t expected = ReferenceSigned(ReadReference(text, radix, radix == 16));
        FUZZ_CHECK(PAVIN::ParseIntRadix(view, radix) == expected,
            "ParseIntRadix in radix " + std::to_string(radix) + " " + context);
    }
    for (int radix : { 0, 2, 36, -16 })
        FUZZ_CHECK(
            PAVIN::ParseIntRadix(view, radix) == 0, "ParseIntRadix in radix " + std::to_string(radix) + " " + context);

    // A whole decimal: the reference reads the trimmed text to its very end.
    const std::string_view trimmed = PAVIN::TrimWhiteSpace(view);
    const std::size_t first = static_cast<std::size_t>(trimmed.data() - view.data());
    FUZZ_CHECK(
        first <= view.size() && trimmed.size() <= view.size() - first, "TrimWhiteSpace stays in the text " + context);
    FUZZ_CHECK(trimmed.empty() || (!IsCSpace(trimmed.front()) && !IsCSpace(trimmed.back())),
        "TrimWhiteSpace leaves white space " + context);
    for (std::size_t at = 0; at < view.size(); ++at) {
        if (at < first || at >= first + trimmed.size())
            FUZZ_CHECK(IsCSpace(view[at]), "TrimWhiteSpace drops only white space " + context);
    }
    const std::string whole(trimmed);
    const Reference decimal = ReadReference(whole, 10, false);
    std::optional<std::int32_t> expectedWhole;
    if (decimal.read && decimal.end == whole.size()
        && (decimal.negative ? decimal.magnitude <= 0x80000000ull : decimal.magnitude <= 0x7FFFFFFFull))
        expectedWhole = ReferenceSigned(decimal);
    FUZZ_CHECK(PAVIN::ParseWholeDecimal(view) == expectedWhole, "ParseWholeDecimal " + context);
    return 0;
}
