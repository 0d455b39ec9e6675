-- Writes how many scripts of its list have run, itself included: the count lives in the list's one state.
ran = (ran or 0) + 1
local file = assert(io.open(KOVAGetOutputFile(), "w"))
file:write(ran, "\n")
file:close()
