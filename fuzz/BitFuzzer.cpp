// The bit library of the generation scripts, called through a Lua state, against a reference that reduces
// each operand from the exact sign, exponent and mantissa of its double with integer arithmetic alone.
//
// The input's first byte selects the call: its low three bits the function, bits 3 to 6 how many operands
// (1 to 16) each call of band, bor and bxor takes, bit 7 whether the operands go in as texts that Lua
// converts. The rest is read as doubles of 8 bytes each, any bit pattern; cast and bnot take one each, the
// shifts a value and a count, band, bor and bxor as many as the first byte says (the last call the rest).
// An input without a double checks that every function refuses a call without arguments.
#include "FuzzSupport.h"

#include "script/BitLibrary.h"

#include <lua.hpp>

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

const char* const kFunctions[] = { "cast", "bnot", "band", "bor", "bxor", "lshift", "rshift", "arshift" };

// The low 32 bits of the operand as the rules reduce it: its remainder modulo 2^32 with the operand's sign,
// moved into the signed 32-bit range and truncated toward zero. An operand that is no number (NaN or an
// infinity) gives 2^31.
std::uint32_t ReferenceBits(double number)
{
    std::uint64_t pattern = 0;
    std::memcpy(&pattern, &number, sizeof pattern);
    const bool negative = (pattern >> 63) != 0;
    const int exponentField = static_cast<int>((pattern >> 52) & 0x7FF);
    const std::uint64_t fraction = pattern & ((std::uint64_t { 1 } << 52) - 1);
    if (exponentField == 0x7FF)
        return 0x80000000u;
    // |number| = mantissa * 2^exponent exactly.
    const std::uint64_t mantissa = exponentField == 0 ? fraction : fraction | (std::uint64_t { 1 } << 52);
    const int exponent = (exponentField == 0 ? 1 : exponentField) - 1075;

    // |number| = whole + a fraction in [0, 1), whole taken modulo 2^32; hasFraction says whether that
    // fraction is not zero.
    std::uint32_t whole = 0;
    bool hasFraction = false;
    if (exponent >= 32) {
        whole = 0; // a multiple of 2^32
    } else if (exponent >= 0) {
        whole = static_cast<std::uint32_t>((mantissa & 0xFFFFFFFFu) << exponent);
    } else if (exponent > -64) {
        const int drop = -exponent;
        whole = static_cast<std::uint32_t>(mantissa >> drop);
        hasFraction = (mantissa & ((std::uint64_t { 1 } << drop) - 1)) != 0;
    } else {
        hasFraction = mantissa != 0;
    }

    // The remainder x is +-(whole + fraction). Beyond the signed range it moves by 2^32 across zero, so the
    // truncation toward zero then takes the fraction the other way: one more (positive) or less (negative).
    if (!negative) {
        const bool beyond = whole > 0x7FFFFFFFu || (whole == 0x7FFFFFFFu && hasFraction);
        return beyond && hasFraction ? whole + 1u : whole;
    }
    const bool beyond = whole > 0x80000000u || (whole == 0x80000000u && hasFraction);
    return beyond && hasFraction ? 0u - whole - 1u : 0u - whole;
}

std::int64_t AsSigned(std::uint32_t bits)
{
    return bits >= 0x80000000u ? static_cast<std::int64_t>(bits) - 4294967296 : static_cast<std::int64_t>(bits);
}

// The shifts by multiplication and floor division of the signed or zero-extended value.
std::uint32_t ReferenceShift(int function, std::uint32_t value, std::uint32_t count)
{
    switch (function) {
    case 5: // lshift
        return static_cast<std::uint32_t>(
            (std::uint64_t { value } * (std::uint64_t { 1 } << (count % 32))) % 4294967296u);
    case 6: // rshift
        return count % 256 >= 32 ? 0u : static_cast<std::uint32_t>(value / (std::uint64_t { 1 } << (count % 256)));
    default: { // arshift
        const std::int64_t divisor = std::int64_t { 1 } << (count % 32);
        const std::int64_t signedValue = AsSigned(value);
        const std::int64_t quotient
            = signedValue >= 0 ? signedValue / divisor : -((-signedValue + divisor - 1) / divisor);
        return static_cast<std::uint32_t>(quotient & 0xFFFFFFFF);
    }
    }
}

std::uint32_t ReferenceCall(int function, const std::vector<double>& operands)
{
    std::uint32_t result = ReferenceBits(operands[0]);
    switch (function) {
    case 0:
        return result;
    case 1:
        return 0xFFFFFFFFu - result;
    case 2:
    case 3:
    case 4:
        for (std::size_t at = 1; at < operands.size(); ++at) {
            const std::uint32_t next = ReferenceBits(operands[at]);
            result = function == 2 ? result & next : function == 3 ? result | next : result ^ next;
        }
        return result;
    default:
        return ReferenceShift(function, result, ReferenceBits(operands[1]));
    }
}

std::string Describe(const char* function, const std::vector<double>& operands, bool asTexts)
{
    std::string text = std::string("bit.") + function + "(";
    for (std::size_t at = 0; at < operands.size(); ++at) {
        std::uint64_t pattern = 0;
        std::memcpy(&pattern, &operands[at], sizeof pattern);
        char shown[64];
        std::snprintf(shown, sizeof shown, "%s%.17g [0x%016" PRIX64 "]", at ? ", " : "", operands[at], pattern);
        text += shown;
    }
    return text + ")" + (asTexts ? " with texts" : "");
}

lua_State* BitState()
{
    static lua_State* const state = [] {
        lua_State* created = luaL_newstate();
        FUZZ_CHECK(created, "cannot make a Lua state");
        lua_pushcfunction(created, OpenBitLibrary);
        FUZZ_CHECK(lua_pcall(created, 0, 0, 0) == 0, "OpenBitLibrary failed");
        return created;
    }();
    return state;
}

// Calls bit.<function> with the operands; the status of lua_pcall, the result or error on the stack.
int Call(lua_State* state, const char* function, const std::vector<double>& operands, bool asTexts)
{
    FUZZ_CHECK(lua_checkstack(state, static_cast<int>(operands.size()) + 2), "no room on the Lua stack");
    lua_getglobal(state, "bit");
    lua_getfield(state, -1, function);
    lua_remove(state, -2);
    for (double operand : operands) {
        if (asTexts) {
            char text[32];
            std::snprintf(text, sizeof text, "%.17g", operand); // exact for every finite double
            lua_pushstring(state, text);
        } else {
            lua_pushnumber(state, operand);
        }
    }
    return lua_pcall(state, static_cast<int>(operands.size()), 1, 0);
}

void CheckCall(lua_State* state, int function, const std::vector<double>& operands, bool asTexts)
{
    const std::string context = Describe(kFunctions[function], operands, asTexts);
    const int top = lua_gettop(state);
    const int status = Call(state, kFunctions[function], operands, asTexts);
    FUZZ_CHECK(status == 0, context + " failed: " + (lua_isstring(state, -1) ? lua_tostring(state, -1) : ""));
    FUZZ_CHECK(lua_type(state, -1) == LUA_TNUMBER, context + " gave no number");
    const double result = lua_tonumber(state, -1);
    const std::uint32_t expected = ReferenceCall(function, operands);
    FUZZ_CHECK(result == static_cast<double>(AsSigned(expected)),
        context + " gave " + std::to_string(result) + ", not " + std::to_string(AsSigned(expected)));
    lua_settop(state, top);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    lua_State* const state = BitState();
    if (size == 0)
        return 0;
    const int function = data[0] & 7;
    const std::size_t group = 1 + ((data[0] >> 3) & 15);
    const bool asTexts = (data[0] & 0x80) != 0;

    std::vector<double> numbers((size - 1) / 8);
    if (!numbers.empty())
        std::memcpy(numbers.data(), data + 1, numbers.size() * sizeof(double));

    if (numbers.empty()) {
        for (const char* name : kFunctions) {
            const int top = lua_gettop(state);
            const int status = Call(state, name, {}, false);
            const char* message = lua_tostring(state, -1);
            FUZZ_CHECK(status == LUA_ERRRUN && message && std::strstr(message, "bad argument #1"),
                std::string("bit.") + name + "() was no argument error");
            lua_settop(state, top);
        }
        return 0;
    }

    const std::size_t take = function <= 1 ? 1 : function >= 5 ? 2 : group;
    for (std::size_t at = 0; at < numbers.size(); at += take) {
        const std::size_t end = std::min(numbers.size(), at + take);
        std::vector<double> operands(
            numbers.begin() + static_cast<std::ptrdiff_t>(at), numbers.begin() + static_cast<std::ptrdiff_t>(end));
        if (function >= 5 && operands.size() < 2)
            break; // a value without its count
        CheckCall(state, function, operands, asTexts);
    }
    return 0;
}
