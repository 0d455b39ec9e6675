#include "CommandArguments.h"

#include "ParseInt.h"

#include <cassert>
#include <cctype>
#include <sstream>
#include <vector>

namespace {

enum class Kind {
    Word,
    Number,
    Path, // the rest of the line, not empty
    Text, // the rest of the line, possibly empty
    Literal,
};

std::vector<std::string> Words(const std::string& text)
{
    std::istringstream stream(text);
    std::vector<std::string> words;
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

Kind KindOf(const std::string& name)
{
    static const std::map<std::string, Kind> kKinds { { "NAME", Kind::Word }, { "KEY", Kind::Word },
        { "ID", Kind::Number }, { "N", Kind::Number }, { "INDEX", Kind::Number }, { "ROW", Kind::Number },
        { "OPERATION", Kind::Number }, { "VALUE", Kind::Number }, { "FACTOR", Kind::Number }, { "FILE", Kind::Path },
        { "DIR", Kind::Path }, { "TEXT", Kind::Text } };
    if (std::islower(static_cast<unsigned char>(name[0])))
        return Kind::Literal;
    auto kind = kKinds.find(name);
    assert(kind != kKinds.end() && "an argument name of the command table that has no kind");
    return kind->second;
}

bool Fits(Kind kind, const std::string& name, const std::string& word)
{
    int number = 0;
    switch (kind) {
    case Kind::Number:
        return ParseInt(word, number);
    case Kind::Literal:
        return ("|" + name + "|").find("|" + word + "|") != std::string::npos;
    default:
        return true;
    }
}

// What follows the first words of the line, as typed: everything after the blank that ends the last of them.
std::string RestAfter(const std::string& line, std::size_t words)
{
    std::size_t position = 0;
    for (std::size_t i = 0; i < words; ++i) {
        position = line.find_first_not_of(" \t", position);
        position = position == std::string::npos ? line.size() : line.find_first_of(" \t", position);
        if (position == std::string::npos)
            return {};
    }
    return position < line.size() ? line.substr(position + 1) : std::string();
}

} // namespace

std::optional<CommandArguments> CommandArguments::Read(const std::string& syntax, const std::string& line)
{
    const std::vector<std::string> words = Words(line);
    if (words.empty())
        return std::nullopt;
    CommandArguments arguments;
    arguments.m_line = line.substr(line.find_first_not_of(" \t"));
    std::size_t next = 1; // the word that the next argument reads
    for (const std::string& token : Words(syntax)) {
        const bool optional = token.front() == '[';
        const std::string name = optional ? token.substr(1, token.size() - 2) : token;
        const Kind kind = KindOf(name);
        if (kind == Kind::Path || kind == Kind::Text) {
            const std::string rest = RestAfter(line, next);
            if (kind == Kind::Path && rest.empty())
                return optional ? std::optional<CommandArguments>(arguments) : std::nullopt;
            arguments.m_texts[name] = rest;
            return arguments; // the rest of the line is the last argument
        }
        if (next >= words.size() || !Fits(kind, name, words[next])) {
            if (optional)
                continue;
            return std::nullopt;
        }
        const std::string& word = words[next++];
        arguments.m_texts[kind == Kind::Literal ? word : name] = word;
        if (kind == Kind::Number)
            ParseInt(word, arguments.m_numbers[name]);
    }
    if (next != words.size())
        return std::nullopt;
    return arguments;
}

bool CommandArguments::Has(const std::string& name) const { return m_texts.count(name) != 0; }

std::string CommandArguments::Text(const std::string& name) const
{
    auto text = m_texts.find(name);
    return text == m_texts.end() ? std::string() : text->second;
}

int CommandArguments::Number(const std::string& name) const
{
    auto number = m_numbers.find(name);
    return number == m_numbers.end() ? 0 : number->second;
}
