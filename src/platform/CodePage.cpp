#include "platform/CodePage.h"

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

std::optional<std::string> Convert(const char* to, const char* from, const std::string& text)
{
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
