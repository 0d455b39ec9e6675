-- Writes ddr_stm32f7_eth_cfg.c: the settings of the Ethernet channel, the MAC register values and the
-- MCO clock they imply, and the DMA descriptor rings with their buffers.
local here = string.match(debug.getinfo(1, "S").source, "^@(.*[/\\])") or ""
local g = dofile(here .. "tq6_common.lua")

local c = g.clock()
local count = g.int("CFG_PERIPH_ETHER")
local index = nil
for i = 0, count - 1 do
    if g.int("CFG_STM32F_ETHER_USE", i) ~= 0 then
        if index ~= nil then
            error("more than one Ethernet channel is used; the STM32F7 has one MAC", 0)
        end
        index = i
    end
end
if index == nil then
    error("no Ethernet channel is used", 0)
end
if index ~= 0 then
    error(string.format("Ethernet%d is used; the STM32F7 has only Ethernet0", index), 0)
end

local function p(name)
    return g.int("CFG_STM32F_ETHER_" .. name, index)
end
local name = g.str("CFG_PERIPH_ETHER_NAME", index, "")
if name == "" then
    name = "Ethernet" .. index
end
local priority = g.priority(p("INTLVL"), name)
local phyid = p("PHYID")
if phyid < 0 or phyid > 31 then
    error(string.format("PHY address %d is outside 0-31", phyid), 0)
end
local mii = p("MII")
local phymode = p("PHYMODE")
local filter = p("FILTERMODE")
local checksum = p("CHECKSUM")
local txcount = p("TXBUFFER")
local rxcount = p("RXBUFFER")
local clksrc = p("CLKSRC")
if mii ~= 0 and mii ~= 1 then
    error(string.format("interface %d is neither MII (0) nor RMII (1)", mii), 0)
end
if phymode < 0 or phymode > 4 then
    error(string.format("PHY mode %d is not 0-4", phymode), 0)
end
if filter < 0 or filter > 3 then
    error(string.format("filter mode %d is not 0-3", filter), 0)
end
if checksum < 0 or checksum > 3 then
    error(string.format("checksum setting %d is not 0-3", checksum), 0)
end
for _, n in ipairs({ txcount, rxcount }) do
    if n < 1 or n > 32 then
        error(string.format("buffer count %d is outside 1-32", n), 0)
    end
end

-- MACCR: speed (FES, bit 14) and duplex (DM, bit 11) of a fixed mode; IPCO (bit 10) checks received
-- checksums whenever transmit checksums are inserted.
local SPEED_DUPLEX = { [0] = 0, [1] = 0x4800, [2] = 0x4000, [3] = 0x0800, [4] = 0 }
local maccr = SPEED_DUPLEX[phymode]
if checksum ~= 0 then
    maccr = bit.bor(maccr, bit.lshift(1, 10))
end
-- MACFFR: HM with HPF (bits 2, 10) for hashed multicast, PAM (bit 4) for all multicast, PM (bit 0).
local FILTER = { [0] = 0, [1] = 0x0404, [2] = 0x0010, [3] = 0x0001 }
local macffr = FILTER[filter]
local cic = bit.lshift(checksum, 22)

local mco_mask, mco_value, mco_hz = 0, 0, 0
local mco_source_pll = false
local CLOCK_NAME = { [0] = "EXTERNAL", [1] = "MCO1", [2] = "MCO2" }
if clksrc == 1 then
    local src = p("MCO1SRC")
    local pre = p("MCO1PRE")
    local BASE = { [0] = c.hsi, [1] = 32768, [2] = c.hse, [3] = c.pllout }
    if BASE[src] == nil then
        error(string.format("MCO1 source %d is not 0-3", src), 0)
    end
    mco_source_pll = src == 3
    mco_mask = 0x07600000
    mco_value = bit.bor(bit.lshift(src, 21), bit.lshift(g.mcopre_code(pre, "MCO1PRE"), 24))
    mco_hz = g.div(BASE[src], pre)
elseif clksrc == 2 then
    local src = p("MCO2SRC")
    local pre = p("MCO2PRE")
    local BASE = { [0] = c.sysclk, [1] = 0, [2] = c.hse, [3] = c.pllout }
    if BASE[src] == nil then
        error(string.format("MCO2 source %d is not 0-3", src), 0)
    end
    if src == 1 then
        error("MCO2 from PLLI2S: the configuration does not set PLLI2S up", 0)
    end
    mco_source_pll = src == 3
    mco_mask = 0xF8000000
    mco_value = bit.bor(bit.lshift(src, 30), bit.lshift(g.mcopre_code(pre, "MCO2PRE"), 27))
    mco_hz = g.div(BASE[src], pre)
elseif clksrc ~= 0 then
    error(string.format("PHY clock source %d is not 0-2", clksrc), 0)
end
-- The PHY's reference clock from MCO: 50 MHz for RMII, 25 MHz for MII.
if clksrc ~= 0 then
    local pin = CLOCK_NAME[clksrc]
    if mco_source_pll and c.pllon == 0 then
        error(string.format("%s is taken from the PLL, which is off", pin), 0)
    end
    local interface, needed = "MII", 25000000
    if mii == 1 then
        interface, needed = "RMII", 50000000
    end
    if mco_hz ~= needed then
        error(string.format("the PHY's reference clock from %s is %s Hz; %s needs %s Hz", pin, g.dec(mco_hz),
            interface, g.dec(needed)), 0)
    end
end

local w = g.writer()
g.banner(w, "Configuration of the STM32F7 Ethernet MAC driver.")
w.line("#include <stdint.h>")
w.line('#include "tq6_stm32f7.h"')
w.line('#include "ddr_stm32f7_eth.h"')
w.line("")
w.line("/* The DMA reads descriptors and buffers from SRAM; 32-byte alignment keeps them on cache lines. */")
w.line("static struct ddr_stm32f7_eth_desc tx_desc[%d] __attribute__((aligned(32)));", txcount)
w.line("static struct ddr_stm32f7_eth_desc rx_desc[%d] __attribute__((aligned(32)));", rxcount)
w.line("static ddr_stm32f7_eth_buffer_t tx_buffers[%d] __attribute__((aligned(32)));", txcount)
w.line("static ddr_stm32f7_eth_buffer_t rx_buffers[%d] __attribute__((aligned(32)));", rxcount)
w.line("")
w.line("const struct ddr_stm32f7_eth_cfg _ddr_stm32f7_eth_cfg = {")
w.line("    %s,", g.cstring(name))
w.line("    TQ6_ETH_MAC_BASE,")
w.line("    TQ6_IRQ_ETH,")
w.line("    %d,", priority)
w.line("    %d,", phyid)
w.line("    %d, /* %s */", mii, (mii == 1) and "RMII" or "MII")
w.line("    %d,", phymode)
w.line("    %d,", filter)
w.line("    %d,", checksum)
w.line("    DDR_STM32F7_ETH_CLOCK_%s,", CLOCK_NAME[clksrc])
w.line("    %s, /* MACCR */", g.hexu(maccr))
w.line("    %s, /* MACFFR */", g.hexu(macffr))
w.line("    %s, /* TDES0 CIC */", g.hexu(cic))
w.line("    %s,", g.hexu(mco_mask))
w.line("    %s,", g.hexu(mco_value))
w.line("    %su,", g.dec(mco_hz))
w.line("    %d,", txcount)
w.line("    %d,", rxcount)
w.line("    tx_desc,")
w.line("    rx_desc,")
w.line("    tx_buffers,")
w.line("    rx_buffers,")
w.line("};")
w.save()
