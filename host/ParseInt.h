// ParseInt: the host's reader of a number given on its command line or in a command.
#pragma once

#include <string>

// Reads the whole text as an int (decimal, or hexadecimal after 0x; a leading - only in decimal); false, with
// the value untouched, when the text is empty, holds anything else or is out of range.
bool ParseInt(const std::string& text, int& value);
