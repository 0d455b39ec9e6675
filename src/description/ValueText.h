// Numbers written as texts in description files: the value text of an element, the data of a
// combo-box item, addresses and sizes. The one rule: hexadecimal when the text begins with "0x"
// and IsHexNumber holds for it, else decimal; read as a stream extraction reads (leading white
// space, an optional sign, then digits up to the first character that cannot continue the
// number); 0 when no digit can be read or the number does not fit the result. Every other
// number and boolean of the plug-in's files is read here too: the whole values of the project
// file and of the kernel-object records, register words and bit patterns. Every reader skips
// white space before the value; the whole values also allow it after.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace PAVIN {

class CKOVAPavinElement;
struct ComboItem;

// True when the text, after a leading "0x" (skipped only in a text longer than two characters),
// holds hexadecimal digits only; false for an empty text.
bool IsHexNumber(std::string_view text);

// The text read in radix 8, 10 or 16 (16 accepts a "0x" or "0X" prefix after the sign), as a
// signed 32-bit number; 0 for any other radix.
std::int32_t ParseIntRadix(std::string_view text, int radix);

// The rule applied to a text, as a signed or an unsigned 32-bit number. A minus sign before a
// decimal number wraps in the unsigned form ("-1" gives 4294967295).
std::int32_t ParseValueInt(std::string_view text);
std::uint32_t ParseValueUInt(std::string_view text);

// Whole values, the form of the project file and of the kernel-object records: white space
// around the value is allowed, nothing else besides it. A whole number is an optional sign and
// decimal digits; empty when the text is not such a number or the number does not fit a signed
// 32-bit, an unsigned 32-bit or an unsigned 64-bit integer (an unsigned one takes no minus sign).
std::optional<std::int32_t> ParseWholeDecimal(std::string_view text);
std::optional<std::uint32_t> ParseWholeUnsigned(std::string_view text);
std::optional<std::uint64_t> ParseWholeUInt64(std::string_view text);
// A whole boolean: "true" or "1" is true, "false" or "0" false; empty for any other text.
std::optional<bool> ParseWholeBoolean(std::string_view text);

// Hexadecimal when the text begins with "0x" and IsHexNumber holds for it, else the leading
// decimal digits after any white space, without a sign; 0 when there are none, empty when the
// number does not fit 32 bits. The rule of register words and initial bit patterns.
std::optional<std::uint32_t> ParseHexOrLeadingDigits(std::string_view text);

// The text without the white space at both ends.
std::string_view TrimWhiteSpace(std::string_view text);

// The rule applied to an element's value text; 0 for a null element.
std::uint32_t GetIntValue(const CKOVAPavinElement* element);
std::int32_t GetElementInt(const CKOVAPavinElement* element);
std::int32_t GetElementLong(const CKOVAPavinElement* element);
std::uint32_t GetElementULong(const CKOVAPavinElement* element);

// The rule applied to a combo-box item's data text.
std::int32_t GetItemInt(const ComboItem& item);
std::uint32_t ItemDataValue(const ComboItem& item); // the item data that a combo box entry gets

} // namespace PAVIN
