-- Runs after the failing script, in the same state.
local file = assert(io.open(KOVAGetOutputFile(), "w"))
file:write("/* after.h follows ", written_by_gen, " */\n")
file:close()
