-- Writes tq6_vector.c: the vector table of the chip, from the initial stack pointer to the last
-- interrupt (CFG_INTNOMAX), with the user's exception handlers, and the start-up that the reset
-- vector runs. Every handler name is weak, falling back to a default, so the table links on its own;
-- the user, the kernel and the drivers define the names they serve.
local here = string.match(debug.getinfo(1, "S").source, "^@(.*[/\\])") or ""
local g = dofile(here .. "tq6_common.lua")

local intnomax = g.int("CFG_INTNOMAX")
if intnomax < 15 or intnomax > 255 then
    error(string.format("maximum interrupt number %d is outside 15-255", intnomax), 0)
end
local irq_names = g.irq_names(g.int("CFG_CPUID"))
local fpu = g.int("CFG_PERIPH_FPU") ~= 0

-- What each vector holds: a handler symbol, a fixed address, or nothing (reserved).
local entries = {}
local weak = {}      -- weak symbol -> the default it stands for, in the order first met
local weak_order = {}

local function add_weak(symbol, default)
    if weak[symbol] == nil then
        weak[symbol] = default
        weak_order[#weak_order + 1] = symbol
    end
end

entries[1] = { symbol = "tq6_int_Reset", comment = "Reset" }
add_weak("tq6_int_Reset", "tq6_reset_default")
local SYSTEM = { [11] = "SVCall", [14] = "PendSV", [15] = "SysTick" }
local DEFAULT_EXCEPTION = {
    [2] = "NMI", [3] = "HardFault", [4] = "MemManage", [5] = "BusFault", [6] = "UsageFault",
    [12] = "DebugMon",
}
for number = 2, 15 do
    local name = SYSTEM[number] or DEFAULT_EXCEPTION[number]
    if name then
        entries[number] = { symbol = "tq6_int_" .. name, comment = name }
    end
end

-- Names the vector table declares besides its own tq6_ names, and end, which the linker script gives the C
-- library's heap; a handler of such a name would not compile or would take another's place.
local DECLARED = { main = true, ["end"] = true }

-- The handler text of an exception as the symbol that the table names; a name the table cannot declare is refused.
local function handler_name(text, what)
    g.identifier(text, what)
    local reason = g.reserved_name(text)
    if reason == nil and (DECLARED[text] or string.find(text, "^tq6_")) then
        reason = "a name the vector table uses itself"
    end
    if reason then
        error(string.format("%s, '%s', is %s", what, text, reason), 0)
    end
    return text
end

-- A handler given as an address: an exact decimal or hexadecimal number of 32 bits, odd as the Thumb state wants.
local function handler_address(text, what)
    local value
    local hex = string.match(text, "^0[xX](%x+)$")
    if hex then
        hex = string.gsub(hex, "^0+(.)", "%1")
        value = (#hex <= 8) and tonumber(hex, 16) or math.huge
    elseif string.find(text, "^%d+$") then
        if string.find(text, "^0.") then
            error(string.format("%s, %s, begins with 0; an address is decimal without it, or hexadecimal after 0x",
                what, text), 0)
        end
        value = (#text <= 10) and tonumber(text) or math.huge
    else
        error(string.format("%s, '%s', is neither a C identifier nor a decimal or hexadecimal address", what, text), 0)
    end
    if value > 4294967295 then
        error(string.format("%s, %s, is not an address of 32 bits", what, text), 0)
    end
    if value % 2 == 0 then
        error(string.format("%s, %s, is even; a handler's address has bit 0 set for the Thumb state", what, text), 0)
    end
    return value
end

-- The configuration's exceptions: its user handler when given, else its default handler.
local count = g.int("CFG_EXCEPTION_COUNT")
for i = 0, count - 1 do
    local number = g.int("CFG_EXCEPTION_INTNO", i)
    if number < 2 or number > 15 or SYSTEM[number] then
        error(string.format("exception number %d is not a configurable system exception", number), 0)
    end
    local comment = DEFAULT_EXCEPTION[number] or string.format("exception %d", number)
    local what = string.format("the handler of exception %d", number)
    local handler = g.str("CFG_EXCEPTION_HDR", i, "")
    handler = string.gsub(handler, "^%s*(.-)%s*$", "%1")
    if string.find(handler, "^%d") then
        entries[number] = { address = handler_address(handler, what), comment = comment }
    elseif handler ~= "" then
        entries[number] = { symbol = handler_name(handler, what), comment = comment }
    else
        local default = handler_name(g.str("CFG_EXCEPTION_DEFHDR", i, ""),
            string.format("the default handler of exception %d", number))
        entries[number] = { symbol = default, comment = comment }
    end
end
-- A user handler is weak too: the user's definition replaces it, and a program without one still links.
for number = 2, 15 do
    local entry = entries[number]
    if entry and entry.symbol then
        add_weak(entry.symbol, "tq6_default_handler")
    end
end

for number = 16, intnomax do
    local name = irq_names[number - 16]
    if name then
        entries[number] = { symbol = "tq6_int_" .. name, comment = string.format("IRQ %d %s", number - 16, name) }
        add_weak(entries[number].symbol, "tq6_default_handler")
    end
end

local w = g.writer()
g.banner(w, "Vector table of the STM32F7.")
w.line("#include <stdint.h>")
w.line("")
w.line("typedef void (*tq6_handler_t)(void);")
w.line("")
w.line("/* One word of the table: the initial stack pointer, or the address of a handler. */")
w.line("typedef union {")
w.line("    void *stack;")
w.line("    tq6_handler_t handler;")
w.line("    uint32_t address;")
w.line("} tq6_vector_t;")
w.line("")
w.line("/* Laid down by the linker script */")
w.line("extern uint32_t _estack;")
w.line("extern uint32_t _sidata;")
w.line("extern uint32_t _sdata;")
w.line("extern uint32_t _edata;")
w.line("extern uint32_t _sbss;")
w.line("extern uint32_t _ebss;")
w.line("/* The C library's init arrays (constructors); weak, so that a program linked without them links */")
w.line("extern const tq6_handler_t __preinit_array_start[] __attribute__((weak));")
w.line("extern const tq6_handler_t __preinit_array_end[] __attribute__((weak));")
w.line("extern const tq6_handler_t __init_array_start[] __attribute__((weak));")
w.line("extern const tq6_handler_t __init_array_end[] __attribute__((weak));")
w.line("")
w.line("int main(void) __attribute__((weak));")
w.line("void tq6_cpu_init(void) __attribute__((weak));")
w.line("void tq6_default_handler(void);")
w.line("void tq6_reset_default(void);")
w.line("void tq6_startup(void) __attribute__((noreturn));")
w.line("")
w.line("/* An exception or interrupt that nothing serves stops here, where a debugger finds it. */")
w.line("void __attribute__((weak)) tq6_default_handler(void)")
w.line("{")
w.line("    for (;;) {")
w.line("    }")
w.line("}")
w.line("")
if fpu then
    w.line("/* The first code after reset. It opens the FPU (CP10 and CP11 full access in CPACR) before any C")
    w.line("   code runs, since code built for the FPU may use its registers anywhere, even in a prologue;")
    w.line("   then it goes on to the C start-up. */")
else
    w.line("/* The first code after reset: it goes on to the C start-up. */")
end
w.line("void __attribute__((weak, naked)) tq6_reset_default(void)")
w.line("{")
w.line("    __asm__ volatile(")
if fpu then
    w.line('        "movw r0, #0xED88\\n\\t"')
    w.line('        "movt r0, #0xE000\\n\\t"')
    w.line('        "ldr r1, [r0]\\n\\t"')
    w.line('        "orr r1, r1, #0x00F00000\\n\\t"')
    w.line('        "str r1, [r0]\\n\\t"')
    w.line('        "dsb\\n\\t"')
    w.line('        "isb\\n\\t"')
end
w.line('        "b tq6_startup\\n\\t");')
w.line("}")
w.line("")
w.line("/* Copies .data, clears .bss, runs the CPU set-up and the C library's init arrays, then main when the")
w.line("   program has one. */")
w.line("void __attribute__((used)) tq6_startup(void)")
w.line("{")
w.line("    const uint32_t *source = &_sidata;")
w.line("    uint32_t *destination;")
w.line("    const tq6_handler_t *constructor;")
w.line("")
w.line("    for (destination = &_sdata; destination < &_edata; ++destination) {")
w.line("        *destination = *source++;")
w.line("    }")
w.line("    for (destination = &_sbss; destination < &_ebss; ++destination) {")
w.line("        *destination = 0;")
w.line("    }")
w.line("    /* Clocks and ports first, so that constructors and main find them set. */")
w.line("    if (tq6_cpu_init != 0) {")
w.line("        tq6_cpu_init();")
w.line("    }")
w.line("    for (constructor = __preinit_array_start; constructor < __preinit_array_end; ++constructor) {")
w.line("        (*constructor)();")
w.line("    }")
w.line("    for (constructor = __init_array_start; constructor < __init_array_end; ++constructor) {")
w.line("        (*constructor)();")
w.line("    }")
w.line("    if (main != 0) {")
w.line("        (void)main();")
w.line("    }")
w.line("    for (;;) {")
w.line("    }")
w.line("}")
w.line("")
for _, symbol in ipairs(weak_order) do
    w.line('void %s(void) __attribute__((weak, alias("%s")));', symbol, weak[symbol])
end
w.line("")
w.line("const tq6_vector_t tq6_vector_table[%d] __attribute__((section(\".tq6_vectors\"), used)) = {", intnomax + 1)
w.line("    [0] = { .stack = &_estack },")
for number = 1, intnomax do
    local entry = entries[number]
    if entry == nil then
        w.line("    [%d] = { .address = 0u }, /* reserved */", number)
    elseif entry.address then
        w.line("    [%d] = { .address = %s }, /* %s */", number, g.hexu(entry.address), entry.comment)
    else
        w.line("    [%d] = { .handler = %s }, /* %s */", number, entry.symbol, entry.comment)
    end
end
w.line("};")
w.save()
