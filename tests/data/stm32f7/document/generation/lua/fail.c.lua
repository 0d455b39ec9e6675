-- Fails at run time after counting itself, as a script with a fault would.
ran = (ran or 0) + 1
local missing
return missing.field
