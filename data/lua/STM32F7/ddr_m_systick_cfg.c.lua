-- Writes ddr_m_systick_cfg.c: the SysTick driver's reload value for the kernel tick at the configured
-- HCLK, its interrupt priority and the extended information of its ISR.
local here = string.match(debug.getinfo(1, "S").source, "^@(.*[/\\])") or ""
local g = dofile(here .. "tq6_common.lua")

local TICK_HZ = 1000
local c = g.clock()
local level = g.priority(g.int("CFG_SYSTICK_INTLVL"), "SysTick")
local intno = g.int("CFG_SYSTICK_INTNO")
if intno ~= 15 then
    error(string.format("SysTick interrupt number %d; the SysTick exception is 15", intno), 0)
end
local isr = g.identifier(g.str("CFG_SYSTICK_ISR", 0, ""), "the SysTick ISR")
local init = g.identifier(g.str("CFG_SYSTICK_INIT", 0, ""), "the SysTick init function")
local exinf = g.str("CFG_SYSTICK_EXINF", 0, "0")
if exinf == "" then
    exinf = "0"
end
if not (string.find(exinf, "^%d+$") or string.find(exinf, "^0[xX]%x+$") or g.is_identifier(exinf)) then
    error(string.format("the SysTick extended information is neither a number nor a symbol: '%s'", exinf), 0)
end

-- The nearest whole number of HCLK cycles per tick; an HCLK that is not a multiple of the tick rate
-- gives a tick off by less than half a cycle.
local reload = math.floor(c.hclk / TICK_HZ + 0.5) - 1
if reload < 1 or reload > 0xFFFFFF then
    error(string.format("SysTick reload %s does not fit 24 bits", g.dec(reload)), 0)
end

local w = g.writer()
g.banner(w, "Configuration of the SysTick driver.")
w.line("#include <stdint.h>")
w.line('#include "tq6_cpu_cfg.h"')
w.line("")
w.line("/* Served by %s (%s starts the timer) at a %d Hz tick from HCLK %s Hz. */", isr, init,
    TICK_HZ, g.dec(c.hclk))
w.line("const struct ddr_m_systick_cfg _ddr_m_systick_cfg = {")
w.line("    %su, /* reload */", g.dec(reload))
w.line("    %d, /* priority */", level)
w.line("    (intptr_t)%s, /* exinf */", exinf)
w.line("};")
w.save()
