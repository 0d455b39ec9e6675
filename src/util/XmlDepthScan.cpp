#include "util/XmlDepthScan.h"

#include <algorithm>

namespace {

enum class Reading { Strict, Lenient };

constexpr std::size_t kEnd = std::string_view::npos;

bool IsWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Strict: anything a parser might take for an element name; lenient: only what begins a name in every parser.
bool BeginsElement(char c, Reading reading)
{
    if (reading == Reading::Strict)
        return !IsWhiteSpace(c) && c != '/' && c != '>' && c != '?' && c != '!' && c != '\0';
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || static_cast<unsigned char>(c) >= 0x7F;
}

class Scanner {
public:
    Scanner(std::string_view text, Reading reading)
        : m_text(text)
        , m_reading(reading)
    {
    }

    // The offset of the first start tag beyond the limit, or kEnd.
    std::size_t FindTooDeep(std::size_t limit)
    {
        std::size_t depth = 0;
        std::size_t at = 0;
        while ((at = m_text.find('<', at)) != kEnd) {
            if (Follows(at, "<!--")) {
                at = SkipPast(at + 4, "-->");
            } else if (Follows(at, "<![CDATA[")) {
                at = SkipPast(at + 9, "]]>");
            } else if (Follows(at, "<?")) {
                at = SkipPast(at + 2, m_reading == Reading::Strict ? "?>" : ">");
            } else if (m_reading == Reading::Strict && Follows(at, "<!DOCTYPE") && at + 9 < m_text.size()
                && IsWhiteSpace(m_text[at + 9])) {
                at = SkipDoctype(at + 9);
            } else if (Follows(at, "<!")) {
                at = SkipPast(at + 2, ">");
            } else if (Follows(at, "</")) {
                depth -= depth > 0 ? 1 : 0;
                at = SkipPast(at + 2, ">");
            } else if (at + 1 < m_text.size() && BeginsElement(m_text[at + 1], m_reading)) {
                if (depth >= limit)
                    return at;
                bool empty = false;
                at = SkipStartTag(at + 1, empty);
                depth += empty ? 0 : 1;
            } else { // no markup by the XML rules; a lenient parser skips it to the next '>'
                at = m_reading == Reading::Strict ? at + 1 : SkipPast(at + 1, ">");
            }
        }
        return kEnd;
    }

private:
    bool Follows(std::size_t at, std::string_view token) const { return m_text.compare(at, token.size(), token) == 0; }

    std::size_t SkipPast(std::size_t from, std::string_view end) const
    {
        std::size_t found = m_text.find(end, from);
        return found == kEnd ? m_text.size() : found + end.size();
    }

    // To the '>' that ends the DOCTYPE outside its bracketed internal subset, brackets counted and quotes not.
    std::size_t SkipDoctype(std::size_t from) const
    {
        int brackets = 0;
        for (std::size_t at = from; at < m_text.size(); ++at) {
            char c = m_text[at];
            if (c == '[')
                ++brackets;
            else if (c == ']' && brackets > 0)
                --brackets;
            else if (c == '>' && brackets == 0)
                return at + 1;
        }
        return m_text.size();
    }

    // To the '>' that ends the tag; a quote opens a value only after '=', as in an attribute.
    std::size_t SkipStartTag(std::size_t from, bool& empty) const
    {
        for (std::size_t at = from; at < m_text.size(); ++at) {
            char c = m_text[at];
            if (c == '>') {
                empty = m_text[at - 1] == '/';
                return at + 1;
            }
            if (c != '=')
                continue;
            std::size_t value = at + 1;
            while (value < m_text.size() && IsWhiteSpace(m_text[value]))
                ++value;
            if (value < m_text.size() && (m_text[value] == '"' || m_text[value] == '\'')) {
                std::size_t close = m_text.find(m_text[value], value + 1);
                if (close == kEnd)
                    return m_text.size();
                at = close;
            }
        }
        return m_text.size();
    }

    std::string_view m_text;
    Reading m_reading;
};

XmlTextPosition PositionOf(std::string_view text, std::size_t offset)
{
    std::string_view before = text.substr(0, offset);
    std::size_t lineStart = before.rfind('\n');
    lineStart = lineStart == kEnd ? 0 : lineStart + 1;
    return { static_cast<unsigned long>(std::count(before.begin(), before.end(), '\n')) + 1,
        static_cast<unsigned long>(offset - lineStart) + 1 };
}

} // namespace

std::optional<XmlTextPosition> FindTooDeepElement(std::string_view text, std::size_t limit)
{
    std::size_t offset = std::min(
        Scanner(text, Reading::Strict).FindTooDeep(limit), Scanner(text, Reading::Lenient).FindTooDeep(limit));
    if (offset == kEnd)
        return std::nullopt;
    return PositionOf(text, offset);
}

std::string XmlDepthMessage() { return "elements nested deeper than " + std::to_string(kXmlDepthLimit) + " levels"; }
