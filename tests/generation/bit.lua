-- The plug-in's bit library for the stand-alone interpreter: operands are reduced modulo 2^32 into
-- the signed 32-bit range and truncated; shift counts take their low 5 bits (rshift: low 8, with
-- counts 32-255 giving 0); results are signed 32-bit numbers.
local TWO31 = 2147483648
local TWO32 = 4294967296

local function truncate(x)
    if x >= 0 then
        return math.floor(x)
    end
    return math.ceil(x)
end

-- The operand as an unsigned 32-bit number; NaN and infinities give 0x80000000.
local function reduce(value, position)
    local x = tonumber(value)
    if x == nil then
        error(string.format("bad argument #%d (number expected, got %s)", position, type(value)), 3)
    end
    if x ~= x or x == math.huge or x == -math.huge then
        return TWO31
    end
    x = math.fmod(x, TWO32)
    if x > 2147483647 then
        x = x - TWO32
    elseif x < -2147483648 then
        x = x + TWO32
    end
    return truncate(x) % TWO32
end

local function signed(u)
    if u >= TWO31 then
        return u - TWO32
    end
    return u
end

local function count_bits(value, modulus)
    return reduce(value, 2) % modulus
end

local function combine(operation, ...)
    local n = select("#", ...)
    if n == 0 then
        error("bad argument #1 (number expected, got no value)", 2)
    end
    local result = reduce((select(1, ...)), 1)
    for i = 2, n do
        local other = reduce((select(i, ...)), i)
        local a, b, out, place = result, other, 0, 1
        for _ = 1, 32 do
            local x, y = a % 2, b % 2
            if operation(x, y) then
                out = out + place
            end
            a, b, place = (a - x) / 2, (b - y) / 2, place * 2
        end
        result = out
    end
    return signed(result)
end

bit = {
    bits = 32,
    cast = function(x)
        return signed(reduce(x, 1))
    end,
    bnot = function(x)
        return signed(TWO32 - 1 - reduce(x, 1))
    end,
    band = function(...)
        return combine(function(x, y) return x == 1 and y == 1 end, ...)
    end,
    bor = function(...)
        return combine(function(x, y) return x == 1 or y == 1 end, ...)
    end,
    bxor = function(...)
        return combine(function(x, y) return x ~= y end, ...)
    end,
    lshift = function(x, n)
        return signed((reduce(x, 1) * 2 ^ count_bits(n, 32)) % TWO32)
    end,
    rshift = function(x, n)
        local shift = count_bits(n, 256)
        if shift >= 32 then
            return 0
        end
        return signed(math.floor(reduce(x, 1) / 2 ^ shift))
    end,
    arshift = function(x, n)
        return signed(math.floor(signed(reduce(x, 1)) / 2 ^ count_bits(n, 32)) % TWO32)
    end,
}
package.loaded.bit = bit
return bit
