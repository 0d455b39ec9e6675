// The bit library of the generation scripts: 32-bit bit operations on Lua numbers.
#pragma once

struct lua_State;

// Registers the table "bit" as a global and as a loaded package, with cast, bnot, band, bor, bxor, lshift,
// rshift and arshift and the field bits = 32; leaves the table on the stack and returns 1.
int OpenBitLibrary(lua_State* state);
