-- Fails, as a script with a fault would.
error("deliberate failure")
