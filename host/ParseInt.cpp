#include "ParseInt.h"

#include <charconv>

bool ParseInt(const std::string& text, int& value)
{
    const bool hexadecimal = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const char* first = text.data() + (hexadecimal ? 2 : 0);
    const char* last = text.data() + text.size();
    if (hexadecimal && *first == '-')
        return false; // from_chars would take a sign after the prefix
    int read = 0;
    auto [end, error] = std::from_chars(first, last, read, hexadecimal ? 16 : 10);
    if (error != std::errc() || end != last)
        return false;
    value = read;
    return true;
}
