-- Writes what the script functions and the libraries give, and leaves a global for the scripts after it.
local file = assert(io.open(KOVAGetOutputFile(), "w"))
file:write("/* gen.c */\n")
file:write("#define UNANSWERED_INTEGER ", KOVAGetParamInteger("CFG_NOT_KNOWN", 0), "\n")
file:write("#define UNANSWERED_TEXT_IS_NIL ", tostring(KOVAGetParamString("CFG_NOT_KNOWN", 0) == nil), "\n")
file:write(string.format("#define MASK 0x%08X\n", bit.band(bit.bnot(0), 0xFFFF0000) % 2^32))
file:write("#define OUTPUT_IS_FILE ", tostring(lfs.attributes(KOVAGetOutputFile(), "mode") == "file"), "\n")
file:close()
written_by_gen = "gen.c"
