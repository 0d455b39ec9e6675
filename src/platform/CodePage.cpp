#include "platform/CodePage.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <vector>

namespace {

// An iconv descriptor, closed on every path out of a conversion, a failed allocation's included.
class Converter {
public:
    Converter(const char* to, const char* from)
        : m_descriptor(iconv_open(to, from))
    {
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    ~Converter()
    {
        if (IsOpen())
            iconv_close(m_descriptor);
    }

    bool IsOpen() const { return m_descriptor != reinterpret_cast<iconv_t>(-1); }
    iconv_t Descriptor() const { return m_descriptor; }

private:
    iconv_t m_descriptor;
};

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// ASCII is the same in both code pages, and descriptions convert thousands of such item texts: opening a
// converter for each was a measurable part of loading one.
bool IsAscii(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::optional<std::string> Convert(const char* to, const char* from, const std::string& text)
{
    if (IsAscii(text))
        return text;
    const Converter converter(to, from);
    if (!converter.IsOpen())
        return std::nullopt;
    std::string result;
    std::vector<char> input(text.begin(), text.end());
    char* in = input.data();
    std::size_t inLeft = input.size();
    char buffer[256];
    while (inLeft > 0) {
        char* out = buffer;
        std::size_t outLeft = sizeof buffer;
        std::size_t done = iconv(converter.Descriptor(), &in, &inLeft, &out, &outLeft);
        result.append(buffer, static_cast<std::size_t>(out - buffer));
        if (done == static_cast<std::size_t>(-1) && errno != E2BIG)
            return std::nullopt;
    }
    return result;
}

} // namespace

std::optional<std::string> ConvertUtf8ToCp932(const std::string& text) { return Convert("CP932", "UTF-8", text); }

std::optional<std::string> ConvertCp932ToUtf8(const std::string& text) { return Convert("UTF-8", "CP932", text); }

std::string Utf8ToCp932(const std::string& text) { return ConvertUtf8ToCp932(text).value_or(text); }

std::string Cp932ToUtf8(const std::string& text) { return ConvertCp932ToUtf8(text).value_or(text); }

bool IsCp932LeadByte(unsigned char byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC); }

bool IsCp932Printable(unsigned char byte) { return (byte >= 0x20 && byte <= 0x7E) || (byte >= 0xA1 && byte <= 0xDF); }

namespace {

// Full-width Latin letters: upper case 0x8260 to 0x8279, lower case 0x8281 to 0x829A.
constexpr unsigned kFullWidthUpperA = 0x8260;
constexpr unsigned kFullWidthLowerA = 0x8281;
constexpr unsigned kLetterCount = 26;

bool InRange(unsigned character, unsigned first) { return character >= first && character < first + kLetterCount; }

} // namespace

unsigned Cp932ToUpper(unsigned character)
{
    if (InRange(character, 'a'))
        return character - 'a' + 'A';
    if (InRange(character, kFullWidthLowerA))
        return character - kFullWidthLowerA + kFullWidthUpperA;
    return character;
}

unsigned Cp932ToLower(unsigned character)
{
    if (InRange(character, 'A'))
        return character - 'A' + 'a';
    if (InRange(character, kFullWidthUpperA))
        return character - kFullWidthUpperA + kFullWidthLowerA;
    return character;
}

std::size_t Cp932CutLength(std::string_view text, std::size_t limit)
{
    std::size_t length = 0;
    while (length < text.size()) {
        std::size_t width = IsCp932LeadByte(static_cast<unsigned char>(text[length])) ? 2 : 1;
        if (length + width > limit)
            break;
        length += width;
    }
    return std::min(length, text.size()); // a lead byte at the very end counts as one byte
}

bool EqualsIgnoringCase(std::string_view left, std::string_view right)
{
    if (left.size() != right.size())
        return false;
    for (std::size_t i = 0; i < left.size(); ++i) {
        if (IsCp932LeadByte(static_cast<unsigned char>(left[i]))) {
            if (left.substr(i, 2) != right.substr(i, 2))
                return false;
            ++i;
        } else if (LowerAscii(left[i]) != LowerAscii(right[i])) {
            return false;
        }
    }
    return true;
}
