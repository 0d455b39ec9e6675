-- Fails, as a script with a fault would; level 0 keeps the script's path, which differs from build to
-- build, out of the message.
error("deliberate failure", 0)
