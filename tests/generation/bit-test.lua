-- The harness's bit library answers as the plug-in's: its documented edge cases and the
-- reductions of NaN, infinities and out-of-range numbers.
local here = string.match(arg[0], "^(.*[/\\])") or "./"
dofile(here .. "bit.lua")

local cases = {
    { "cast", { 4294967295 }, -1 },
    { "cast", { 2147483648 }, -2147483648 },
    { "cast", { -(2 ^ 32 + 1) }, -1 },
    { "cast", { 1.9 }, 1 },
    { "cast", { -1.9 }, -1 },
    { "cast", { 0 / 0 }, -2147483648 },
    { "cast", { math.huge }, -2147483648 },
    { "cast", { -math.huge }, -2147483648 },
    { "cast", { 2 ^ 40 + 5 }, 5 },
    { "bnot", { 0 }, -1 },
    { "band", { 240, 60, 255 }, 48 },
    { "bor", { 1 }, 1 },
    { "bor", { 0x80000000, 1 }, -2147483647 },
    { "bxor", { 0xFF, 0x0F }, 0xF0 },
    { "lshift", { 1, 31 }, -2147483648 },
    { "lshift", { 1, 32 }, 1 },
    { "lshift", { 1, -1 }, -2147483648 },
    { "rshift", { -1, 0 }, -1 },
    { "rshift", { -1, 1 }, 2147483647 },
    { "rshift", { -1, 32 }, 0 },
    { "rshift", { 256, 256 }, 256 },
    { "arshift", { -8, 1 }, -4 },
    { "arshift", { -8, 33 }, -4 },
}
local failures = 0
for _, case in ipairs(cases) do
    local result = bit[case[1]](unpack(case[2]))
    if result ~= case[3] then
        io.stderr:write(string.format("bit.%s(%s) = %s, expected %s\n", case[1],
            table.concat(case[2], ", "), tostring(result), tostring(case[3])))
        failures = failures + 1
    end
end
if bit.bits ~= 32 then
    io.stderr:write("bit.bits is not 32\n")
    failures = failures + 1
end
if pcall(bit.band) then
    io.stderr:write("bit.band() without arguments did not raise an error\n")
    failures = failures + 1
end
os.exit(failures == 0 and 0 or 1)
