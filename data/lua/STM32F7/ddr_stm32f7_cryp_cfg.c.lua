-- Writes ddr_stm32f7_cryp_cfg.c: the CRYP unit's interrupt and its kernel data queue.
local here = string.match(debug.getinfo(1, "S").source, "^@(.*[/\\])") or ""
local g = dofile(here .. "tq6_common.lua")

local priority = g.priority(g.int("CFG_STM32F_CRYP_INTLVL"), "CRYP")
local init = g.identifier(g.str("CFG_STM32F_CRYP_INIT", 0, ""), "the CRYP init function")
local dtqid = g.identifier(g.str("CFG_STM32F_CRYP_DTQID", 0, ""), "the CRYP data queue ID")

local w = g.writer()
g.banner(w, "Configuration of the STM32F7 CRYP driver.")
w.line('#include "tq6_stm32f7.h"')
w.line('#include "ddr_stm32f7_cryp.h"')
w.line("/* The kernel configuration writes the object IDs */")
w.line('#include "tq6_kernel_id.h"')
w.line("")
w.line("/* %s starts the unit with these settings. */", init)
w.line("const struct ddr_stm32f7_cryp_cfg _ddr_stm32f7_cryp_cfg = {")
w.line("    TQ6_CRYP_BASE,")
w.line("    TQ6_IRQ_CRYP,")
w.line("    %d,", priority)
w.line("    %s,", dtqid)
w.line("};")
w.save()
