// FormatScriptError: an error handler for protected calls into Lua that adds a backtrace to the message.
#pragma once

struct lua_State;

// Replaces the error value at the top of the stack with "ERROR: ", the message (empty when the value is
// neither a string nor a number), "\n\nBacktrace:\n" and one line per stack level from 1; returns 1.
int FormatScriptError(lua_State* state);
