-- Counts itself, then never ends, as a script with a runaway loop would.
ran = (ran or 0) + 1
while true do
end
