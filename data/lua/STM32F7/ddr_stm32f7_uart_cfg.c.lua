-- Writes ddr_stm32f7_uart_cfg.c: the buffers and the channel table of every used USART channel.
local here = string.match(debug.getinfo(1, "S").source, "^@(.*[/\\])") or ""
local g = dofile(here .. "tq6_common.lua")

local c = g.clock()
local count = g.int("CFG_STM32F_UART_COUNT")
if count > #g.USART then
    error(string.format("%d USART channels; the STM32F7 has %d", count, #g.USART), 0)
end
local init = g.identifier(g.str("CFG_STM32F_UART_INIT", 0, ""), "the USART init function")

local CLOCK_NAME = { [0] = "APB", [1] = "SYSCLK", [2] = "HSI", [3] = "LSE" }

local channels = {}
for index = 0, count - 1 do
    if g.int("CFG_STM32F_UART_USE", index) ~= 0 then
        local u = g.USART[index + 1]
        local ch = { number = index + 1, name = u.name, irq = u.irq }
        local what = u.name
        ch.devid = g.str("CFG_STM32F_UARTID", index, "")
        if ch.devid == "" then
            error(what .. " has no device id", 0)
        end
        ch.priority = g.priority(g.int("CFG_STM32F_UART_INTLVL", index), what)
        ch.txsize = g.int("CFG_STM32F_UART_TXBUFSZ", index)
        ch.rxsize = g.int("CFG_STM32F_UART_RXBUFSZ", index)
        for _, size in ipairs({ ch.txsize, ch.rxsize }) do
            if size < 1 or size > 65535 then
                error(string.format("%s buffer size %d is outside 1-65535", what, size), 0)
            end
        end
        ch.xoff = g.int("CFG_STM32F_UART_XOFF", index)
        ch.xon = g.int("CFG_STM32F_UART_XON", index)
        if ch.xoff < 0 or ch.xoff > ch.rxsize or ch.xon < 0 or ch.xon > ch.xoff then
            error(string.format("%s levels XON %d, XOFF %d do not fit a receive buffer of %d", what, ch.xon,
                ch.xoff, ch.rxsize), 0)
        end
        ch.hardflow = g.bool(g.int("CFG_STM32F_UART_HARDFLOW", index))
        ch.select = g.int("CFG_STM32F7_UART_USARTSEL", index)
        if ch.select == 0 then
            ch.clock = (u.apb == 2) and c.pclk2 or c.pclk1
        elseif ch.select == 1 then
            ch.clock = c.sysclk
        elseif ch.select == 2 then
            ch.clock = c.hsi
        elseif ch.select == 3 then
            ch.clock = 32768
        else
            error(string.format("%s clock selection %d is not 0-3", what, ch.select), 0)
        end
        ch.txsem = g.identifier(g.str("CFG_STM32F_UART_TX_SEMID", index, ""), what .. " transmit semaphore ID")
        ch.rxsem = g.identifier(g.str("CFG_STM32F_UART_RX_SEMID", index, ""), what .. " receive semaphore ID")
        channels[#channels + 1] = ch
    end
end

local w = g.writer()
g.banner(w, "Configuration of the STM32F7 USART driver.")
w.line("#include <stddef.h>")
w.line("#include <stdint.h>")
w.line('#include "tq6_stm32f7.h"')
w.line('#include "ddr_stm32f7_uart.h"')
if #channels > 0 then
    w.line("/* The kernel configuration writes the object IDs */")
    w.line('#include "tq6_kernel_id.h"')
end
w.line("")
w.line("/* %s starts every channel of the table. */", init)
for _, ch in ipairs(channels) do
    local lower = string.lower(ch.name)
    w.line("static uint8_t %s_tx_buffer[%d];", lower, ch.txsize)
    w.line("static uint8_t %s_rx_buffer[%d];", lower, ch.rxsize)
end
if #channels > 0 then
    w.line("")
end
w.line("const struct ddr_stm32f7_uart_cfg _ddr_stm32f7_uart_cfg[%d] = {", #channels + 1)
for _, ch in ipairs(channels) do
    local lower = string.lower(ch.name)
    w.line("    {")
    w.line("        %s,", g.cstring(ch.devid))
    w.line("        %d, /* %s */", ch.number, ch.name)
    w.line("        TQ6_IRQ_%s,", ch.name)
    w.line("        %d,", ch.priority)
    w.line("        DDR_STM32F7_UART_CLOCK_%s,", CLOCK_NAME[ch.select])
    w.line("        TQ6_%s_BASE,", ch.name)
    w.line("        %su,", g.dec(ch.clock))
    w.line("        %s_tx_buffer,", lower)
    w.line("        %s_rx_buffer,", lower)
    w.line("        %d,", ch.txsize)
    w.line("        %d,", ch.rxsize)
    w.line("        %d,", ch.xoff)
    w.line("        %d,", ch.xon)
    w.line("        %d,", ch.hardflow)
    w.line("        %s,", ch.txsem)
    w.line("        %s,", ch.rxsem)
    w.line("    },")
end
w.line("    { NULL, 0, 0, 0, 0, 0, 0, NULL, NULL, 0, 0, 0, 0, 0, 0, 0 },")
w.line("};")
w.line("")
w.line("const unsigned int _ddr_stm32f7_uart_count = %d;", #channels)
w.save()
