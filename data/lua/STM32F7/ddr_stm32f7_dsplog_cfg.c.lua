-- Writes ddr_stm32f7_dsplog_cfg.c: the dispatch trace's timer, mode and record buffer.
local here = string.match(debug.getinfo(1, "S").source, "^@(.*[/\\])") or ""
local g = dofile(here .. "tq6_common.lua")

local c = g.clock()
local timer = g.int("CFG_STM32F_DSPLOG_TMR")
local mode = g.int("CFG_STM32F_DSPLOG_MODE")
local count = g.int("CFG_STM32F_DSPLOG_CNT")
local start = g.bool(g.int("CFG_STM32F_DSPLOG_STA"))
local init = g.identifier(g.str("CFG_STM32F_DSPLOG_INIT", 0, ""), "the trace init function")

-- The general-purpose and basic timers that the trace can use, all on APB1.
local TIMERS = { [2] = true, [3] = true, [4] = true, [5] = true, [7] = true }
if not TIMERS[timer] then
    error(string.format("TIM%d cannot drive the trace; TIM2, TIM3, TIM4, TIM5 and TIM7 can", timer), 0)
end
if mode ~= 1 and mode ~= 2 then
    error(string.format("trace mode %d is neither 1 (ring) nor 2 (stop when full)", mode), 0)
end
-- The records lie in SRAM with everything else; a buffer larger than the whole SRAM cannot be placed.
local RECORD_BYTES = 16
local sram = g.uint("CFG_SRAM_SIZE")
if count < 1 then
    error(string.format("trace buffer of %d units; it needs 1 at least", count), 0)
end
if count * RECORD_BYTES > sram then
    error(string.format("trace buffer of %d units takes %s bytes, more than the %s bytes of the chip's SRAM", count,
        g.dec(count * RECORD_BYTES), g.dec(sram)), 0)
end

local w = g.writer()
g.banner(w, "Configuration of the STM32F7 dispatch trace.")
w.line("#include <stdint.h>")
w.line('#include "tq6_stm32f7.h"')
w.line('#include "ddr_stm32f7_dsplog.h"')
w.line("")
w.line("static struct ddr_stm32f7_dsplog_record buffer[%d];", count)
w.line("")
w.line("/* %s starts the trace with these settings. */", init)
w.line("const struct ddr_stm32f7_dsplog_cfg _ddr_stm32f7_dsplog_cfg = {")
w.line("    %d, /* TIM%d */", timer, timer)
w.line("    TQ6_IRQ_TIM%d,", timer)
w.line("    DDR_STM32F7_DSPLOG_%s,", (mode == 1) and "RING" or "STOP")
w.line("    %d,", start)
w.line("    TQ6_TIM%d_BASE,", timer)
w.line("    %su,", g.dec(c.tim1clk))
w.line("    %d,", count)
w.line("    buffer,")
w.line("};")
w.save()
