#include "script/BitLibrary.h"

#include <lua.hpp>

#include <cmath>
#include <cstdint>

// Every function here may leave by longjmp (an argument error), so none of them holds a C++ object.

namespace {

constexpr double kModulus = 4294967296.0;

std::int32_t ToSigned(std::uint32_t value)
{
    return value <= 0x7FFFFFFFu ? static_cast<std::int32_t>(value)
                                : static_cast<std::int32_t>(value - 0x80000000u) - 0x7FFFFFFF - 1;
}

// The number taken modulo 2^32 into the signed 32-bit range. NaN and the infinities, whose remainder is NaN,
// give -2147483648, as the host platform's conversion of them does.
std::int32_t Reduce(double number)
{
    const double x = std::fmod(number, kModulus); // exact, with the sign of the number
    if (std::isnan(x))
        return INT32_MIN;
    // Moved by 2^32 in floating point, a remainder just above 2147483647 would round away the low bits of
    // its fraction, so the whole part moves as an integer and the fraction then decides the truncation of
    // the moved value toward zero.
    const double whole = std::trunc(x);
    const bool fractional = x != whole;
    auto result = static_cast<std::int64_t>(whole); // |whole| < 2^32
    if (x > 2147483647.0)
        result = result - 4294967296 + (fractional ? 1 : 0);
    else if (x < -2147483648.0)
        result = result + 4294967296 - (fractional ? 1 : 0);
    return static_cast<std::int32_t>(result); // now within [-2^31, 2^31)
}

std::int32_t Operand(lua_State* state, int argument) { return Reduce(luaL_checknumber(state, argument)); }

std::uint32_t Bits(lua_State* state, int argument) { return static_cast<std::uint32_t>(Operand(state, argument)); }

int Push(lua_State* state, std::uint32_t bits)
{
    lua_pushnumber(state, static_cast<lua_Number>(ToSigned(bits)));
    return 1;
}

int Cast(lua_State* state) { return Push(state, Bits(state, 1)); }

int Not(lua_State* state) { return Push(state, ~Bits(state, 1)); }

template <typename Combine> int Fold(lua_State* state, Combine combine)
{
    const int count = lua_gettop(state);
    std::uint32_t result = Bits(state, 1); // a call without arguments is an error for argument 1
    for (int argument = 2; argument <= count; ++argument)
        result = combine(result, Bits(state, argument));
    return Push(state, result);
}

int And(lua_State* state)
{
    return Fold(state, [](std::uint32_t left, std::uint32_t right) { return left & right; });
}

int Or(lua_State* state)
{
    return Fold(state, [](std::uint32_t left, std::uint32_t right) { return left | right; });
}

int Xor(lua_State* state)
{
    return Fold(state, [](std::uint32_t left, std::uint32_t right) { return left ^ right; });
}

int LeftShift(lua_State* state)
{
    const std::uint32_t value = Bits(state, 1);
    return Push(state, value << (Bits(state, 2) & 31u));
}

// Counts 32 to 255 shift every bit out; only 256 and its multiples wrap round to no shift.
int RightShift(lua_State* state)
{
    const std::uint32_t value = Bits(state, 1);
    const std::uint32_t count = Bits(state, 2) & 255u;
    return Push(state, count < 32u ? value >> count : 0u);
}

// Written on the complement so that no negative value is shifted: the vacated bits take the sign.
int ArithmeticRightShift(lua_State* state)
{
    const std::uint32_t value = Bits(state, 1);
    const std::uint32_t count = Bits(state, 2) & 31u;
    return Push(state, (value & 0x80000000u) ? ~(~value >> count) : value >> count);
}

const luaL_Reg kFunctions[] = {
    { "cast", Cast },
    { "bnot", Not },
    { "band", And },
    { "bor", Or },
    { "bxor", Xor },
    { "lshift", LeftShift },
    { "rshift", RightShift },
    { "arshift", ArithmeticRightShift },
    { nullptr, nullptr },
};

} // namespace

int OpenBitLibrary(lua_State* state)
{
    luaL_register(state, "bit", kFunctions);
    lua_pushnumber(state, 32);
    lua_setfield(state, -2, "bits");
    return 1;
}
