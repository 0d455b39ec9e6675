#include "platform/CodePage.h"

#include <cerrno>
#include <iconv.h>
#include <vector>

namespace {

// Closes the converter on every path, a failed allocation of the result included.
class ConverterHandle {
public:
    explicit ConverterHandle(iconv_t converter)
        : m_converter(converter)
    {
    }
    ConverterHandle(const ConverterHandle&) = delete;
    ConverterHandle& operator=(const ConverterHandle&) = delete;
    ~ConverterHandle() { iconv_close(m_converter); }

    iconv_t Get() const { return m_converter; }

private:
    iconv_t m_converter;
};

std::optional<std::string> Convert(const char* to, const char* from, const std::string& text)
{
    iconv_t opened = iconv_open(to, from);
    if (opened == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    ConverterHandle converter(opened);
    std::string result;
    std::vector<char> input(text.begin(), text.end());
    char* in = input.data();
    std::size_t inLeft = input.size();
    char buffer[256];
    bool ok = true;
    while (inLeft > 0) {
        char* out = buffer;
        std::size_t outLeft = sizeof buffer;
        std::size_t done = iconv(converter.Get(), &in, &inLeft, &out, &outLeft);
        result.append(buffer, static_cast<std::size_t>(out - buffer));
        if (done == static_cast<std::size_t>(-1) && errno != E2BIG) {
            ok = false;
            break;
        }
    }
    if (!ok)
        return std::nullopt;
    return result;
}

} // namespace

std::optional<std::string> ConvertUtf8ToCp932(const std::string& text) { return Convert("CP932", "UTF-8", text); }

std::optional<std::string> ConvertCp932ToUtf8(const std::string& text) { return Convert("UTF-8", "CP932", text); }

std::string Utf8ToCp932(const std::string& text) { return ConvertUtf8ToCp932(text).value_or(text); }

std::string Cp932ToUtf8(const std::string& text) { return ConvertCp932ToUtf8(text).value_or(text); }
