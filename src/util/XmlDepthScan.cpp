#include "util/XmlDepthScan.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <vector>

namespace {

constexpr std::size_t kEnd = std::string_view::npos;

// The parser's buffer: the text, then zero bytes (its terminator, and the padding of the TinyXML loader).
class Buffer {
public:
    explicit Buffer(std::string_view text)
        : m_text(text)
    {
    }

    unsigned char At(std::size_t at) const { return at < m_text.size() ? static_cast<unsigned char>(m_text[at]) : 0; }
    bool Follows(std::size_t at, std::string_view token) const
    {
        return at <= m_text.size() && m_text.compare(at, token.size(), token) == 0;
    }
    // The first offset from there at which the token or a zero byte lies; read no further, so that a text of
    // many tokens is read once.
    std::size_t UpTo(std::size_t from, std::string_view token) const
    {
        if (from >= m_text.size())
            return from;
        const std::size_t found = std::min(m_text.find(token, from), m_text.size());
        const std::size_t zero = m_text.substr(from, found - from).find('\0');
        return zero == kEnd ? found : from + zero;
    }
    // Past the terminator found there, or kEnd at the zero byte found instead.
    std::size_t Past(std::size_t found, std::size_t length) const { return At(found) ? found + length : kEnd; }
    // Past the first token from there, or kEnd at a zero byte before it.
    std::size_t Through(std::size_t from, std::string_view token) const
    {
        return Past(UpTo(from, token), token.size());
    }
    std::string_view Slice(std::size_t from, std::size_t to) const { return m_text.substr(from, to - from); }

private:
    std::string_view m_text;
};

// The levels of the elements that the parser has entered; the first start tag beyond the limit ends the scan.
class Levels {
public:
    explicit Levels(std::size_t limit)
        : m_limit(limit)
    {
    }

    std::size_t TooDeep() const { return m_tooDeep; }

    // False, keeping the start tag's offset, when the element lies beyond the limit.
    bool Enter(std::size_t tag)
    {
        if (m_depth >= m_limit) {
            m_tooDeep = tag;
            return false;
        }
        ++m_depth;
        return true;
    }
    void Leave() { --m_depth; }

private:
    std::size_t m_limit = 0;
    std::size_t m_depth = 0;
    std::size_t m_tooDeep = kEnd;
};

// The property tree's parser with the reader's flags (whitespace trimmed and condensed, comments dropped): a
// name takes every byte but blanks, '/', '>', '?' and zero; markup that starts "<!" and is not a comment, a CDATA
// section or a DOCTYPE ends at its first '>'; a zero byte ends the document. Every method returns the offset
// after what it read, or kEnd where the parser stops with an error.
class PropertyTreeScan {
public:
    PropertyTreeScan(std::string_view text, std::size_t limit)
        : m_buffer(text)
        , m_levels(limit)
    {
        Run();
    }

    std::size_t TooDeep() const { return m_levels.TooDeep(); }
    std::size_t NullReference() const { return m_nullReference; }

private:
    static bool IsWhiteSpace(unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
    static bool IsNameByte(unsigned char c) { return c && !IsWhiteSpace(c) && c != '/' && c != '>' && c != '?'; }
    static bool IsAttributeNameByte(unsigned char c) { return IsNameByte(c) && c != '!' && c != '<' && c != '='; }
    static unsigned DigitValue(unsigned char c) // decimal references take the hexadecimal letters too
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))
            return (c | 0x20) - 'a' + 10;
        return 0xFF;
    }

    unsigned char At(std::size_t at) const { return m_buffer.At(at); }
    std::size_t Skip(std::size_t at, bool (*test)(unsigned char)) const
    {
        while (test(At(at)))
            ++at;
        return at;
    }

    void Run()
    {
        std::size_t at = m_buffer.Follows(0, "\xEF\xBB\xBF") ? 3 : 0;
        std::size_t open = 0; // the elements whose contents are being read
        for (;;) {
            at = Skip(at, IsWhiteSpace);
            if (!At(at) || (open == 0 && At(at) != '<'))
                return; // the end of the document, or an error
            if (At(at) != '<') {
                at = Characters(at, '<');
            } else if (open > 0 && At(at + 1) == '/') {
                at = EndTag(at + 2);
                if (at != kEnd) {
                    --open;
                    m_levels.Leave();
                }
            } else {
                at = Node(at, open);
            }
            if (at == kEnd)
                return;
        }
    }

    // Its name is not compared with the element's.
    std::size_t EndTag(std::size_t at) const
    {
        at = Skip(Skip(at, IsNameByte), IsWhiteSpace);
        return At(at) == '>' ? at + 1 : kEnd;
    }

    // The node whose '<' is at the offset.
    std::size_t Node(std::size_t tag, std::size_t& open)
    {
        const std::size_t at = tag + 1;
        if (At(at) == '?') // a declaration or a processing instruction
            return m_buffer.Through(at + 1, "?>");
        if (At(at) != '!') {
            if (!m_levels.Enter(tag))
                return kEnd;
            bool empty = false;
            const std::size_t end = StartTag(at, empty);
            if (empty)
                m_levels.Leave();
            else
                ++open;
            return end;
        }
        if (At(at + 1) == '-' && At(at + 2) == '-')
            return m_buffer.Through(at + 3, "-->");
        if (m_buffer.Follows(at + 1, "[CDATA["))
            return m_buffer.Through(at + 8, "]]>");
        if (m_buffer.Follows(at + 1, "DOCTYPE") && IsWhiteSpace(At(at + 8)))
            return Doctype(at + 9);
        return m_buffer.Through(at + 1, ">");
    }

    // To the '>' outside brackets, which nest; quotes are not read.
    std::size_t Doctype(std::size_t at) const
    {
        for (;;) {
            const unsigned char c = At(at++);
            if (c == '>')
                return at;
            if (!c)
                return kEnd;
            for (std::size_t brackets = c == '[' ? 1 : 0; brackets > 0; ++at) {
                if (At(at) == '[')
                    ++brackets;
                else if (At(at) == ']')
                    --brackets;
                else if (!At(at))
                    return kEnd;
            }
        }
    }

    std::size_t StartTag(std::size_t at, bool& empty)
    {
        const std::size_t name = at;
        at = Skip(at, IsNameByte);
        if (at == name)
            return kEnd;
        at = Skip(at, IsWhiteSpace);
        while (IsAttributeNameByte(At(at))) {
            at = Skip(Skip(at + 1, IsAttributeNameByte), IsWhiteSpace);
            if (At(at) != '=')
                return kEnd;
            at = Skip(at + 1, IsWhiteSpace);
            const unsigned char quote = At(at);
            if (quote != '"' && quote != '\'')
                return kEnd;
            at = Characters(at + 1, quote);
            if (at == kEnd || At(at) != quote)
                return kEnd;
            at = Skip(at + 1, IsWhiteSpace);
        }
        empty = At(at) == '/';
        if (empty && At(at + 1) == '>')
            return at + 2;
        return !empty && At(at) == '>' ? at + 1 : kEnd;
    }

    // A text up to the stop byte or a zero byte, its character references read: where it stops.
    std::size_t Characters(std::size_t at, unsigned char stop)
    {
        while (At(at) && At(at) != stop) {
            at = At(at) == '&' ? Reference(at) : at + 1;
            if (at == kEnd)
                return kEnd;
        }
        return at;
    }

    std::size_t Reference(std::size_t at)
    {
        for (std::string_view entity : { "&amp;", "&apos;", "&quot;", "&gt;", "&lt;" }) {
            if (m_buffer.Follows(at, entity))
                return at + entity.size();
        }
        if (At(at + 1) != '#')
            return at + 1; // a lone '&' is taken as it stands
        const bool hexadecimal = At(at + 2) == 'x';
        unsigned long code = 0; // the parser's type: a long number wraps around
        std::size_t digit = at + (hexadecimal ? 3 : 2);
        for (; DigitValue(At(digit)) != 0xFF; ++digit)
            code = code * (hexadecimal ? 16 : 10) + DigitValue(At(digit));
        if (code >= 0x110000 || At(digit) != ';')
            return kEnd;
        if (code == 0 && m_nullReference == kEnd)
            m_nullReference = at;
        return digit + 1;
    }

    Buffer m_buffer;
    Levels m_levels;
    std::size_t m_nullReference = kEnd;
};

// TinyXML as TiXmlDocument::Parse reads a text in its default encoding. Until a declaration at the top of the
// document names one, a byte is a character; in UTF-8 (after a byte-order mark, or a declaration that names
// UTF-8 or none) a lead byte steps over the bytes it announces, whatever they are, a '<', a quote or a zero byte,
// and byte-order marks count as blanks. Names begin with a letter or '_' (every byte from 127 up is a letter);
// an end tag repeats the name, blanks may follow it. The character classes are the C library's, in the locale of
// the process, as TinyXML's are. Every method returns the offset after what it read, or kEnd where the parser
// stops.
class TinyXmlScan {
public:
    enum class Encoding { Unknown, Utf8 }; // the legacy encoding reads as the unknown one

    // Declared: the encoding that a declaration gives the document, which the scan does not read.
    TinyXmlScan(std::string_view text, std::size_t limit, Encoding declared)
        : m_buffer(text)
        , m_levels(limit)
        , m_declared(declared)
    {
        Run();
    }

    std::size_t TooDeep() const { return m_levels.TooDeep(); }

private:
    enum class Kind { None, Declaration, Comment, Cdata, Unknown, Element };

    static bool IsWhiteSpace(unsigned char c) { return std::isspace(c) || c == '\n' || c == '\r'; }
    static bool IsAlpha(unsigned char c) { return c >= 127 || std::isalpha(c); }
    static bool IsNameByte(unsigned char c)
    {
        return c >= 127 || std::isalnum(c) || c == '_' || c == '-' || c == '.' || c == ':';
    }
    static std::size_t Utf8Length(unsigned char lead)
    {
        if (lead < 0xC2 || lead > 0xF4)
            return 1;
        return lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    }

    unsigned char At(std::size_t at) const { return m_buffer.At(at); }

    // TinyXML hands tolower a byte as its char's value, negative from 128 up where char is signed, as it finds it.
    int ToLower(unsigned char c) const
    {
        const int value = static_cast<char>(c);
        return m_encoding == Encoding::Utf8 && value >= 128 ? value : std::tolower(value);
    }

    bool StartsWith(std::size_t at, std::string_view tag, bool ignoreCase = false) const
    {
        for (std::size_t index = 0; index < tag.size(); ++index) {
            const unsigned char c = At(at + index);
            const auto expected = static_cast<unsigned char>(tag[index]);
            if (!c || (ignoreCase ? ToLower(c) != ToLower(expected) : c != expected))
                return false;
        }
        return true;
    }

    // kEnd when the text ends right there.
    std::size_t SkipWhiteSpace(std::size_t at) const
    {
        if (!At(at))
            return kEnd;
        while (At(at)) {
            if (m_encoding == Encoding::Utf8 && At(at) == 0xEF
                && ((At(at + 1) == 0xBB && At(at + 2) == 0xBF) || (At(at + 1) == 0xBF && (At(at + 2) & 0xFE) == 0xBE)))
                at += 3; // a byte-order mark, or one of the two non-characters read as one
            else if (IsWhiteSpace(At(at)))
                ++at;
            else
                break;
        }
        return at;
    }

    void Run()
    {
        if (!At(0))
            return;
        if (m_buffer.Follows(0, "\xEF\xBB\xBF"))
            m_encoding = Encoding::Utf8;
        std::vector<std::string_view> open; // the names of the elements whose contents are being read
        std::size_t at = 0;
        for (;;) {
            at = SkipWhiteSpace(at);
            if (at == kEnd || !At(at))
                return;
            if (!open.empty() && At(at) != '<') {
                at = Text(at);
            } else if (!open.empty() && At(at + 1) == '/') {
                at = EndTag(at, open.back());
                if (at != kEnd) {
                    open.pop_back();
                    m_levels.Leave();
                }
            } else {
                const Kind kind = Identify(at);
                at = Node(kind, at, open);
                if (kind == Kind::Declaration && open.empty() && m_encoding == Encoding::Unknown)
                    m_encoding = m_declared;
            }
            if (at == kEnd)
                return;
        }
    }

    Kind Identify(std::size_t at) const
    {
        if (At(at) != '<')
            return Kind::None; // the end of the document, whatever follows
        if (StartsWith(at, "<?xml", true))
            return Kind::Declaration;
        if (StartsWith(at, "<!--"))
            return Kind::Comment;
        if (StartsWith(at, "<![CDATA["))
            return Kind::Cdata;
        if (StartsWith(at, "<!"))
            return Kind::Unknown;
        return IsAlpha(At(at + 1)) || At(at + 1) == '_' ? Kind::Element : Kind::Unknown;
    }

    std::size_t Node(Kind kind, std::size_t at, std::vector<std::string_view>& open)
    {
        switch (kind) {
        case Kind::None:
            return kEnd;
        case Kind::Declaration:
            return Declaration(at + 5);
        case Kind::Comment:
            return m_buffer.Through(at + 4, "-->");
        case Kind::Cdata:
            return m_buffer.Through(at + 9, "]]>");
        case Kind::Unknown:
            at = m_buffer.UpTo(at + 1, ">");
            return At(at) ? at + 1 : at;
        case Kind::Element:
            break;
        }
        if (!m_levels.Enter(at))
            return kEnd;
        const std::size_t name = SkipWhiteSpace(at + 1);
        at = Name(name);
        if (at == kEnd || !At(at))
            return kEnd;
        const std::string_view nameText = m_buffer.Slice(name, at);
        for (;;) {
            at = SkipWhiteSpace(at);
            if (at == kEnd || !At(at))
                return kEnd;
            if (At(at) == '/') {
                m_levels.Leave();
                return At(at + 1) == '>' ? at + 2 : kEnd;
            }
            if (At(at) == '>') {
                open.push_back(nameText);
                return at + 1;
            }
            at = Attribute(at); // a repeated name ends the parse, which the scan does not see
            if (at == kEnd || !At(at))
                return kEnd;
        }
    }

    // "</", the name, blanks, then '>'.
    std::size_t EndTag(std::size_t at, std::string_view name) const
    {
        if (!StartsWith(at + 2, name))
            return kEnd;
        at = SkipWhiteSpace(at + 2 + name.size());
        return at != kEnd && At(at) == '>' ? at + 1 : kEnd;
    }

    std::size_t Name(std::size_t at) const
    {
        if (at == kEnd || !(IsAlpha(At(at)) || At(at) == '_'))
            return kEnd;
        while (At(at) && IsNameByte(At(at)))
            ++at;
        return at;
    }

    // The version, encoding and standalone attributes; anything else up to a blank or '>' is passed over.
    std::size_t Declaration(std::size_t at)
    {
        while (At(at)) {
            if (At(at) == '>')
                return at + 1;
            at = SkipWhiteSpace(at);
            if (StartsWith(at, "version", true) || StartsWith(at, "encoding", true)
                || StartsWith(at, "standalone", true)) {
                at = Attribute(at);
                if (at == kEnd)
                    return kEnd;
            } else {
                while (At(at) && At(at) != '>' && !IsWhiteSpace(At(at)))
                    ++at;
            }
        }
        return kEnd;
    }

    std::size_t Attribute(std::size_t at) const
    {
        at = Name(SkipWhiteSpace(at));
        if (at == kEnd || !At(at))
            return kEnd;
        at = SkipWhiteSpace(at);
        if (at == kEnd || At(at) != '=')
            return kEnd;
        at = SkipWhiteSpace(at + 1);
        if (at == kEnd)
            return kEnd;
        const unsigned char quote = At(at);
        if (quote == '"' || quote == '\'') {
            for (++at; At(at) && At(at) != quote;) {
                at = Character(at);
                if (at == kEnd)
                    return kEnd;
            }
            return m_buffer.Past(at, 1);
        }
        for (; At(at) && !IsWhiteSpace(At(at)) && At(at) != '/' && At(at) != '>'; ++at) {
            if (At(at) == '"' || At(at) == '\'')
                return kEnd;
        }
        return at;
    }

    // An element's text, up to the '<' or the zero byte that ends it.
    std::size_t Text(std::size_t at) const
    {
        while (At(at) && At(at) != '<') {
            at = IsWhiteSpace(At(at)) ? at + 1 : Character(at);
            if (at == kEnd)
                return kEnd;
        }
        return at;
    }

    std::size_t Character(std::size_t at) const
    {
        const std::size_t length = m_encoding == Encoding::Utf8 ? Utf8Length(At(at)) : 1;
        if (length > 1 || At(at) != '&')
            return at + length;
        if (At(at + 1) == '#' && At(at + 2)) {
            // A number up to the first ';', read backwards from it up to the last 'x' or '#'.
            const bool hexadecimal = At(at + 2) == 'x';
            if (hexadecimal && !At(at + 3))
                return kEnd;
            const std::size_t semicolon = m_buffer.UpTo(at + (hexadecimal ? 3 : 2), ";");
            if (!At(semicolon))
                return kEnd;
            for (std::size_t digit = semicolon - 1; At(digit) != (hexadecimal ? 'x' : '#'); --digit) {
                const unsigned char c = At(digit);
                const bool decimal = c >= '0' && c <= '9';
                if (!decimal && !(hexadecimal && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))))
                    return kEnd;
            }
            return semicolon + 1;
        }
        for (std::string_view entity : { "&amp;", "&lt;", "&gt;", "&quot;", "&apos;" }) {
            if (m_buffer.Follows(at, entity))
                return at + entity.size();
        }
        return at + 1;
    }

    Buffer m_buffer;
    Levels m_levels;
    Encoding m_declared = Encoding::Unknown;
    Encoding m_encoding = Encoding::Unknown;
};

XmlTextPosition PositionOf(std::string_view text, std::size_t offset)
{
    std::string_view before = text.substr(0, offset);
    std::size_t lineStart = before.rfind('\n');
    lineStart = lineStart == kEnd ? 0 : lineStart + 1;
    return { static_cast<unsigned long>(std::count(before.begin(), before.end(), '\n')) + 1,
        static_cast<unsigned long>(offset - lineStart) + 1 };
}

std::optional<XmlTextPosition> PositionIn(std::string_view text, std::size_t offset)
{
    if (offset == kEnd)
        return std::nullopt;
    return PositionOf(text, offset);
}

} // namespace

std::optional<XmlTextPosition> FindTooDeepElement(std::string_view text, XmlParser parser, std::size_t limit)
{
    using Encoding = TinyXmlScan::Encoding;
    if (parser == XmlParser::PropertyTree)
        return PositionIn(text, PropertyTreeScan(text, limit).TooDeep());
    // The declaration's encoding is read both ways, and the deeper reading counts.
    return PositionIn(text,
        std::min(
            TinyXmlScan(text, limit, Encoding::Unknown).TooDeep(), TinyXmlScan(text, limit, Encoding::Utf8).TooDeep()));
}

std::string XmlDepthMessage() { return "elements nested deeper than " + std::to_string(kXmlDepthLimit) + " levels"; }

std::optional<XmlTextPosition> FindNullCharacterReference(std::string_view text)
{
    return PositionIn(text, PropertyTreeScan(text, std::numeric_limits<std::size_t>::max()).NullReference());
}

std::string XmlNullCharacterMessage() { return "character reference to NUL"; }
