// CommandArguments: a command line read against the arguments its command takes, written as the command
// table and the usage write them. Each word of such a syntax is an argument:
//   NAME, KEY                    a word
//   ID, N, INDEX, ROW, OPERATION, VALUE, FACTOR
//                                a number, read by ParseInt
//   FILE, DIR                    the rest of the line after the blank that ends the word before, not empty
//   TEXT                         the same, possibly empty
//   a lower-case word            that word itself; a|b one of the words
// and [...] makes one optional. An optional argument is taken when the next word fits it, else left out.
#pragma once

#include <map>
#include <optional>
#include <string>

class CommandArguments {
public:
    // The arguments of the line after its first word, read as the syntax says; nullopt when they do not fit it.
    static std::optional<CommandArguments> Read(const std::string& syntax, const std::string& line);

    // The line as it was typed, from its first word on.
    const std::string& Line() const { return m_line; }
    // Whether the argument of that name (or the word of an alternative) was given.
    bool Has(const std::string& name) const;
    // The argument as given; empty when it was left out.
    std::string Text(const std::string& name) const;
    // The number a number argument was read as; 0 when it was left out.
    int Number(const std::string& name) const;

private:
    std::string m_line;
    std::map<std::string, std::string> m_texts;
    std::map<std::string, int> m_numbers;
};
