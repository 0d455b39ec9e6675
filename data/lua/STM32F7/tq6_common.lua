-- Helpers shared by the STM32F7 generation scripts. Loaded by each script from its own directory;
-- generation runs only the scripts the descriptions list, so this file is never run as one.
--
-- Every generated file depends on the configuration parameters alone: no time, no path, nothing of
-- the machine the generation ran on.

local M = {}

local TWO32 = 4294967296

-- An integer parameter (0 when nobody answers it).
function M.int(name, index)
    return KOVAGetParamInteger(name, index or 0)
end

-- An integer parameter as an unsigned 32-bit value: the plug-in answers words as signed integers.
function M.uint(name, index)
    return M.u32(M.int(name, index))
end

-- The longest text a parameter carries whole: the plug-in answers at most 254 bytes and cuts a longer text there,
-- so a text of 254 bytes may be the cut start of another.
local TEXT_WHOLE = 253

-- A text parameter, or the default (nil unless given) when nobody answers it.
function M.str(name, index, default)
    index = index or 0
    local value = KOVAGetParamString(name, index)
    if value == nil then
        return default
    end
    if #value > TEXT_WHOLE then
        error(string.format("%s %d is %d bytes or longer and may have been cut; a text passes whole up to %d bytes",
            name, index, TEXT_WHOLE + 1, TEXT_WHOLE), 0)
    end
    return value
end

function M.u32(value)
    value = math.floor(value) % TWO32
    return value
end

-- Upper-case hexadecimal of an unsigned 32-bit value, zero-padded to the given digits (8 by default).
-- string.format("%X") cannot be used: it converts through a C int, which is not portable above 2^31.
function M.hex(value, digits)
    value = M.u32(value)
    local text = ""
    repeat
        local digit = value % 16
        text = string.sub("0123456789ABCDEF", digit + 1, digit + 1) .. text
        value = (value - digit) / 16
    until value == 0
    digits = digits or 8
    if #text < digits then
        text = string.rep("0", digits - #text) .. text
    end
    return "0x" .. text
end

-- Decimal of a whole number; "%d" converts through a C long, which is 32 bits wide on i386.
function M.dec(value)
    return string.format("%.0f", value)
end

-- A C unsigned constant: hexadecimal with the u suffix.
function M.hexu(value, digits)
    return M.hex(value, digits) .. "u"
end

function M.is_identifier(text)
    return type(text) == "string" and string.find(text, "^[A-Za-z_][A-Za-z0-9_]*$") ~= nil
end

-- A symbol that the generated code names; anything else would not compile or would inject code.
function M.identifier(text, what)
    if not M.is_identifier(text) then
        error(string.format("%s is not a C identifier: '%s'", what, tostring(text)), 0)
    end
    return text
end

local function word_set(...)
    local set = {}
    for _, words in ipairs({ ... }) do
        for word in string.gmatch(words, "%S+") do
            set[word] = true
        end
    end
    return set
end

-- The keywords of C99 to C23, and GNU C's asm and typeof.
local C_KEYWORDS = word_set([[
    auto break case char const continue default do double else enum extern float for goto if inline int long
    register restrict return short signed sizeof static struct switch typedef union unsigned void volatile while
    _Alignas _Alignof _Atomic _Bool _Complex _Generic _Imaginary _Noreturn _Static_assert _Thread_local
    alignas alignof bool constexpr false nullptr static_assert thread_local true typeof typeof_unqual asm]])

-- The names of the C library, which are reserved with external linkage as a handler has it; a handler of such a
-- name would clash with the compiler's built-in declaration or take the library function's place at the link.
local C_MATH = [[
    acos asin atan atan2 cos sin tan acosh asinh atanh cosh sinh tanh exp exp2 expm1 frexp ilogb ldexp log log10
    log1p log2 logb modf scalbn scalbln cbrt fabs hypot pow sqrt erf erfc lgamma tgamma ceil floor nearbyint rint
    lrint llrint round lround llround trunc fmod remainder remquo copysign nan nextafter nexttoward fdim fmax fmin fma
    cabs cacos cacosh carg casin casinh catan catanh ccos ccosh cexp cimag clog conj cpow cproj creal csin csinh
    csqrt ctan ctanh]]
local C_LIBRARY = word_set(C_MATH, string.gsub(C_MATH, "(%S+)", "%1f"), string.gsub(C_MATH, "(%S+)", "%1l"), [[
    assert errno offsetof va_start va_arg va_end va_copy setjmp longjmp signal raise setlocale localeconv
    feclearexcept fegetexceptflag feraiseexcept fesetexceptflag fetestexcept fegetround fesetround fegetenv
    feholdexcept fesetenv feupdateenv fpclassify isfinite isinf isnan isnormal signbit isgreater isgreaterequal
    isless islessequal islessgreater isunordered imaxabs imaxdiv strtoimax strtoumax wcstoimax wcstoumax
    isalnum isalpha isblank iscntrl isdigit isgraph islower isprint ispunct isspace isupper isxdigit tolower toupper
    iswalnum iswalpha iswblank iswcntrl iswdigit iswgraph iswlower iswprint iswpunct iswspace iswupper iswxdigit
    iswctype wctype towlower towupper towctrans wctrans
    remove rename tmpfile tmpnam fclose fflush fopen freopen setbuf setvbuf fprintf fscanf printf scanf snprintf
    sprintf sscanf vfprintf vfscanf vprintf vscanf vsnprintf vsprintf vsscanf fgetc fgets fputc fputs getc getchar
    gets putc putchar puts ungetc fread fwrite fgetpos fseek fsetpos ftell rewind clearerr feof ferror perror stdin
    stdout stderr
    atof atoi atol atoll strtod strtof strtold strtol strtoll strtoul strtoull rand srand aligned_alloc calloc free
    malloc realloc abort atexit at_quick_exit exit quick_exit getenv system bsearch qsort abs labs llabs div ldiv
    lldiv mblen mbtowc wctomb mbstowcs wcstombs
    memchr memcmp memcpy memmove memset strcat strchr strcmp strcoll strcpy strcspn strerror strlen strncat strncmp
    strncpy strpbrk strrchr strspn strstr strtok strxfrm
    clock difftime mktime time timespec_get asctime ctime gmtime localtime strftime
    fwprintf fwscanf swprintf swscanf vfwprintf vfwscanf vswprintf vswscanf vwprintf vwscanf wprintf wscanf fgetwc
    fgetws fputwc fputws fwide getwc getwchar putwc putwchar ungetwc wcstod wcstof wcstold wcstol wcstoll wcstoul
    wcstoull wcscpy wcsncpy wmemcpy wmemmove wcscat wcsncat wcscmp wcscoll wcsncmp wcsxfrm wmemcmp wcschr wcscspn
    wcspbrk wcsrchr wcsspn wcsstr wcstok wmemchr wcslen wmemset wcsftime btowc wctob mbsinit mbrlen mbrtowc wcrtomb
    mbsrtowcs wcsrtombs mbrtoc16 c16rtomb mbrtoc32 c32rtomb
    call_once cnd_broadcast cnd_destroy cnd_init cnd_signal cnd_timedwait cnd_wait mtx_destroy mtx_init mtx_lock
    mtx_timedlock mtx_trylock mtx_unlock thrd_create thrd_current thrd_detach thrd_equal thrd_exit thrd_join
    thrd_sleep thrd_yield tss_create tss_delete tss_get tss_set kill_dependency atomic_init atomic_thread_fence
    atomic_signal_fence atomic_is_lock_free atomic_store atomic_store_explicit atomic_load atomic_load_explicit
    atomic_exchange atomic_exchange_explicit atomic_compare_exchange_strong atomic_compare_exchange_strong_explicit
    atomic_compare_exchange_weak atomic_compare_exchange_weak_explicit atomic_fetch_add atomic_fetch_add_explicit
    atomic_fetch_sub atomic_fetch_sub_explicit atomic_fetch_or atomic_fetch_or_explicit atomic_fetch_xor
    atomic_fetch_xor_explicit atomic_fetch_and atomic_fetch_and_explicit atomic_flag_test_and_set
    atomic_flag_test_and_set_explicit atomic_flag_clear atomic_flag_clear_explicit noreturn complex imaginary]])

-- The macros of <stdint.h> that are not integer limits, which the generated code includes.
local STDINT_OTHER = word_set("SIZE_MAX PTRDIFF_MIN PTRDIFF_MAX SIG_ATOMIC_MIN SIG_ATOMIC_MAX WCHAR_MIN WCHAR_MAX "
    .. "WINT_MIN WINT_MAX")

-- Why a name may not be a function the generated code declares, or nil when it may.
function M.reserved_name(name)
    if C_KEYWORDS[name] then
        return "a C keyword"
    end
    if string.find(name, "^_") then
        return "reserved: C keeps names beginning with an underscore to the compiler and its library"
    end
    if C_LIBRARY[name] then
        return "a name of the C library"
    end
    -- <stdint.h> declares its types as int..._t and uint..._t and its limits as INT..._MAX, _MIN and _C.
    if string.find(name, "^u?int[%w_]*_t$") or string.find(name, "^U?INT[%w_]*_MAX$")
        or string.find(name, "^U?INT[%w_]*_MIN$") or string.find(name, "^U?INT[%w_]*_C$") or STDINT_OTHER[name] then
        return "a name that <stdint.h> declares"
    end
    return nil
end

-- A C string literal of a text from the configuration; only printable ASCII passes through.
function M.cstring(text)
    local escaped = string.gsub(text, ".", function(c)
        local byte = string.byte(c)
        if byte < 32 or byte > 126 or c == '"' or c == "\\" or c == "?" then
            return string.format("\\%03o", byte)
        end
        return c
    end)
    return '"' .. escaped .. '"'
end

-- Quotient rounded down; a zero divisor gives 0, as the plug-in's clock computation does.
function M.div(dividend, divisor)
    if divisor == 0 then
        return 0
    end
    return math.floor(dividend / divisor)
end

function M.bool(value)
    if value ~= 0 then
        return 1
    end
    return 0
end

-- Collects the lines of one output file and writes them at the end through KOVAWriteFile, so that a failing
-- script, or a write that fails, leaves the older file as it was.
function M.writer()
    local lines = {}
    local w = {}
    function w.line(format, ...)
        if select("#", ...) > 0 then
            lines[#lines + 1] = string.format(format, ...)
        else
            lines[#lines + 1] = format or ""
        end
    end
    function w.save()
        KOVAWriteFile(KOVAGetOutputFile(), table.concat(lines, "\n") .. "\n")
    end
    return w
end

-- The banner of every generated file.
function M.banner(w, description)
    w.line("/*")
    w.line(" * %s", description)
    w.line(" * Generated from the STM32F7 configuration; edit the configuration, not this file.")
    w.line(" */")
end

-- Register codes of the divisors. The configuration holds the divisors themselves.
local HPRE_CODE = { [1] = 0, [2] = 8, [4] = 9, [8] = 10, [16] = 11, [64] = 12, [128] = 13, [256] = 14, [512] = 15 }
local PPRE_CODE = { [1] = 0, [2] = 4, [4] = 5, [8] = 6, [16] = 7 }
local PLLP_CODE = { [2] = 0, [4] = 1, [6] = 2, [8] = 3 }
-- The MCO prescalers: divisor 1 is code 0, 2 to 5 are codes 4 to 7.
local MCOPRE_CODE = { [1] = 0, [2] = 4, [3] = 5, [4] = 6, [5] = 7 }

local function code(table_, value, what)
    local result = table_[value]
    if result == nil then
        error(string.format("%s %d is not a divisor the chip offers", what, value), 0)
    end
    return result
end

function M.mcopre_code(value, what)
    return code(MCOPRE_CODE, value, what)
end

-- HCLK step per flash wait state for each supply-voltage range (2.7-3.6 V, 2.4-2.7 V, 2.1-2.4 V,
-- 1.8-2.1 V), and the highest HCLK of the range: over-drive, which HCLK above 180 MHz needs, wants 2.1 V.
local FLASH_STEP = { [0] = 30000000, [1] = 24000000, [2] = 22000000, [3] = 20000000 }
local VOLTAGE_HCLK_MAX = { [0] = 216000000, [1] = 216000000, [2] = 216000000, [3] = 180000000 }
local VOLTAGE_TEXT = { [0] = "2.7V - 3.6V", [1] = "2.4V - 2.7V", [2] = "2.1V - 2.4V", [3] = "1.8V - 2.1V" }

-- What the chip runs, in Hz: the PLL's input (source / PLLM) and VCO (input x PLLN), HSE from a crystal and from
-- an external clock (bypass), and the APB buses without and with over-drive.
local PLL_INPUT = { 950000, 2100000 }
local PLL_VCO = { 100000000, 432000000 }
local HSE_CRYSTAL = { 4000000, 26000000 }
local HSE_BYPASS = { 1000000, 50000000 }
local HCLK_WITHOUT_OVERDRIVE = 180000000
local PCLK1_MAX = { [0] = 45000000, [1] = 54000000 }
local PCLK2_MAX = { [0] = 90000000, [1] = 108000000 }

local function outside(value, range)
    return value < range[1] or value > range[2]
end

local function range_text(range)
    return M.dec(range[1]) .. "-" .. M.dec(range[2]) .. " Hz"
end

-- The clocks that the devices take from the oscillators beside the system clock: the Ethernet PHY's from MCO1
-- or MCO2 (source 2 is HSE on both, source 1 of MCO1 is LSE) and the USART kernel clocks (USARTSEL 3 is LSE).
-- The CPU set-up starts what they need.
local function device_clocks(c)
    if M.int("CFG_PERIPH_ETHER") > 0 and M.int("CFG_STM32F_ETHER_USE", 0) ~= 0 then
        local clksrc = M.int("CFG_STM32F_ETHER_CLKSRC", 0)
        local mco1 = M.int("CFG_STM32F_ETHER_MCO1SRC", 0)
        if (clksrc == 1 and mco1 == 2) or (clksrc == 2 and M.int("CFG_STM32F_ETHER_MCO2SRC", 0) == 2) then
            c.hse_used = true
        end
        if clksrc == 1 and mco1 == 1 then
            c.lse_used = true
        end
    end
    for index = 0, M.int("CFG_STM32F_UART_COUNT") - 1 do
        if M.int("CFG_STM32F_UART_USE", index) ~= 0 and M.int("CFG_STM32F7_UART_USARTSEL", index) == 3 then
            c.lse_used = true
        end
    end
end

-- Refuses what the chip cannot run: an HSE out of its range, a PLL input or VCO out of theirs.
local function check_sources(c)
    if c.hse_used then
        local range, kind = HSE_CRYSTAL, "a crystal"
        if c.hsebyp ~= 0 then
            range, kind = HSE_BYPASS, "an external clock in bypass"
        end
        if outside(c.hse, range) then
            error(string.format("HSE %s Hz is outside %s, the range of %s", M.dec(c.hse), range_text(range), kind), 0)
        end
    end
    if c.pllon == 0 then
        return
    end
    local source, name = c.hsi, "HSI"
    if c.pllsrc == 1 then
        source, name = c.hse, "HSE"
    end
    -- Compared as products, so that no rounding of a quotient moves a limit.
    if source < PLL_INPUT[1] * c.pllm or source > PLL_INPUT[2] * c.pllm then
        error(string.format("the PLL input, %s %s Hz / PLLM %d = %s Hz, is outside %s", name, M.dec(source), c.pllm,
            M.dec(M.div(source, c.pllm)), range_text(PLL_INPUT)), 0)
    end
    if source * c.plln < PLL_VCO[1] * c.pllm or source * c.plln > PLL_VCO[2] * c.pllm then
        error(string.format("the PLL VCO, %s %s Hz / PLLM %d x PLLN %d = %s Hz, is outside %s", name, M.dec(source),
            c.pllm, c.plln, M.dec(M.div(source * c.plln, c.pllm)), range_text(PLL_VCO)), 0)
    end
end

-- Refuses a bus clock above what the supply range and over-drive allow.
local function check_buses(c)
    if c.hclk > VOLTAGE_HCLK_MAX[c.voltage] then
        error(string.format("HCLK %s Hz is above %s Hz, the most the supply-voltage range %s allows", M.dec(c.hclk),
            M.dec(VOLTAGE_HCLK_MAX[c.voltage]), VOLTAGE_TEXT[c.voltage]), 0)
    end
    local condition = ""
    if c.overdrive == 0 then
        condition = " without over-drive, which runs only above HCLK " .. M.dec(HCLK_WITHOUT_OVERDRIVE) .. " Hz"
    end
    for _, bus in ipairs({ { "PCLK1", "APB1", c.pclk1, PCLK1_MAX }, { "PCLK2", "APB2", c.pclk2, PCLK2_MAX } }) do
        local limit = bus[4][c.overdrive]
        if bus[3] > limit then
            error(string.format("%s %s Hz is above %s Hz, the most %s runs at%s", bus[1], M.dec(bus[3]),
                M.dec(limit), bus[2], condition), 0)
        end
    end
end

-- The clock tree of the configuration: its fields, the frequencies derived from them (computed as the
-- plug-in computes them) and the register values that set it up. A tree the chip cannot run is refused.
function M.clock()
    local c = {}
    c.hse = M.uint("CFG_STM32F_CLOCK_HSE")
    c.hsi = M.uint("CFG_STM32F_CLOCK_HSI16")
    if c.hsi == 0 then
        c.hsi = 16000000
    end
    c.hsebyp = M.int("CFG_STM32F_CLOCK_HSEBYP")
    c.pllsrc = M.int("CFG_STM32F_CLOCK_PLLSRC")
    c.pllm = M.int("CFG_STM32F_CLOCK_PLLM")
    c.plln = M.int("CFG_STM32F_CLOCK_PLLN")
    c.pllp = M.int("CFG_STM32F_CLOCK_PLLP")
    c.pllq = M.int("CFG_STM32F_CLOCK_PLLQ")
    c.pllon = M.bool(M.int("CFG_STM32F_CLOCK_PLLON"))
    c.sw = M.int("CFG_STM32F_CLOCK_SW")
    c.hpre = M.int("CFG_STM32F_CLOCK_HPRE")
    c.ppre1 = M.int("CFG_STM32F_CLOCK_PPRE1")
    c.ppre2 = M.int("CFG_STM32F_CLOCK_PPRE2")
    c.voltage = M.int("CFG_STM32F_CLOCK_VOLTAGE")

    if c.pllsrc ~= 0 and c.pllsrc ~= 1 then
        error(string.format("PLL source %d is neither HSI (0) nor HSE (1)", c.pllsrc), 0)
    end
    if c.sw < 0 or c.sw > 2 then
        error(string.format("system clock source %d is not HSI (0), HSE (1) or PLL (2)", c.sw), 0)
    end
    if c.sw == 2 and c.pllon == 0 then
        error("the system clock is the PLL, but the PLL is off", 0)
    end
    if c.pllm < 2 or c.pllm > 63 then
        error(string.format("PLLM %d is outside 2-63", c.pllm), 0)
    end
    if c.plln < 50 or c.plln > 432 then
        error(string.format("PLLN %d is outside 50-432", c.plln), 0)
    end
    if c.pllq < 2 or c.pllq > 15 then
        error(string.format("PLLQ %d is outside 2-15", c.pllq), 0)
    end
    if FLASH_STEP[c.voltage] == nil then
        error(string.format("supply-voltage range %d is not 0-3", c.voltage), 0)
    end

    -- HSE runs when something takes its clock, LSE too; HSI stays on, as the chip leaves reset on it.
    c.hse_used = (c.sw == 1) or (c.pllon == 1 and c.pllsrc == 1)
    c.lse_used = false
    device_clocks(c)
    check_sources(c)

    if c.pllsrc == 0 then
        c.pllin = M.div(c.hsi, c.pllm)
    else
        c.pllin = M.div(c.hse, c.pllm)
    end
    c.vco = c.plln * c.pllin
    c.pllout = M.div(c.vco, c.pllp)
    c.pll48ck = M.div(c.vco, c.pllq)
    if c.sw == 0 then
        c.sysclk = c.hsi
    elseif c.sw == 1 then
        c.sysclk = c.hse
    else
        c.sysclk = c.pllout
    end
    c.hclk = M.div(c.sysclk, c.hpre)
    c.pclk1 = M.div(c.hclk, c.ppre1)
    c.pclk2 = M.div(c.hclk, c.ppre2)
    if c.hclk == 0 then
        error("HCLK is 0 Hz", 0)
    end
    -- Timers on an APB bus run at twice its clock when the bus is divided.
    c.tim1clk = c.pclk1
    if c.ppre1 ~= 1 then
        c.tim1clk = 2 * c.pclk1
    end
    c.tim2clk = c.pclk2
    if c.ppre2 ~= 1 then
        c.tim2clk = 2 * c.pclk2
    end

    local hpre_code = code(HPRE_CODE, c.hpre, "HPRE")
    local ppre1_code = code(PPRE_CODE, c.ppre1, "PPRE1")
    local ppre2_code = code(PPRE_CODE, c.ppre2, "PPRE2")
    local pllp_code = code(PLLP_CODE, c.pllp, "PLLP")

    local cr = 0x00000001
    if c.hse_used then
        cr = bit.bor(cr, bit.lshift(1, 16))
        if c.hsebyp ~= 0 then
            cr = bit.bor(cr, bit.lshift(1, 18))
        end
    end
    if c.pllon == 1 then
        cr = bit.bor(cr, bit.lshift(1, 24))
    end
    c.rcc_cr = M.u32(cr)

    -- PLLR (bits 28-30) keeps its reset value 2.
    c.rcc_pllcfgr = M.u32(bit.bor(c.pllm, bit.lshift(c.plln, 6), bit.lshift(pllp_code, 16),
        bit.lshift(c.pllsrc, 22), bit.lshift(c.pllq, 24), bit.lshift(2, 28)))
    c.rcc_cfgr = M.u32(bit.bor(c.sw, bit.lshift(hpre_code, 4), bit.lshift(ppre1_code, 10),
        bit.lshift(ppre2_code, 13)))

    -- Regulator scale: 3 up to 144 MHz, 2 up to 168 MHz, 1 above; over-drive above 180 MHz.
    if c.hclk <= 144000000 then
        c.vos = 1
    elseif c.hclk <= 168000000 then
        c.vos = 2
    else
        c.vos = 3
    end
    c.overdrive = 0
    if c.hclk > HCLK_WITHOUT_OVERDRIVE then
        c.overdrive = 1
    end
    check_buses(c)

    c.flash_latency = math.ceil(c.hclk / FLASH_STEP[c.voltage]) - 1
    if c.flash_latency < 0 then
        c.flash_latency = 0
    end
    c.voltage_text = VOLTAGE_TEXT[c.voltage]
    -- Flash prefetch and the ART accelerator are worth having whenever there are wait states.
    c.flash_acr = c.flash_latency
    if c.flash_latency > 0 then
        c.flash_acr = M.u32(bit.bor(c.flash_acr, bit.lshift(1, 8), bit.lshift(1, 9)))
    end
    return c
end

-- Exception-number names of the STM32F7 interrupts (IRQ + 16); chips lacking a peripheral leave its
-- vector reserved. The common set is that of the F74x; each chip then drops and adds entries.
local COMMON_IRQ = {
    "WWDG", "PVD", "TAMP_STAMP", "RTC_WKUP", "FLASH", "RCC", "EXTI0", "EXTI1", "EXTI2", "EXTI3", "EXTI4",
    "DMA1_Stream0", "DMA1_Stream1", "DMA1_Stream2", "DMA1_Stream3", "DMA1_Stream4", "DMA1_Stream5",
    "DMA1_Stream6", "ADC", "CAN1_TX", "CAN1_RX0", "CAN1_RX1", "CAN1_SCE", "EXTI9_5", "TIM1_BRK_TIM9",
    "TIM1_UP_TIM10", "TIM1_TRG_COM_TIM11", "TIM1_CC", "TIM2", "TIM3", "TIM4", "I2C1_EV", "I2C1_ER",
    "I2C2_EV", "I2C2_ER", "SPI1", "SPI2", "USART1", "USART2", "USART3", "EXTI15_10", "RTC_Alarm",
    "OTG_FS_WKUP", "TIM8_BRK_TIM12", "TIM8_UP_TIM13", "TIM8_TRG_COM_TIM14", "TIM8_CC", "DMA1_Stream7",
    "FMC", "SDMMC1", "TIM5", "SPI3", "UART4", "UART5", "TIM6_DAC", "TIM7", "DMA2_Stream0", "DMA2_Stream1",
    "DMA2_Stream2", "DMA2_Stream3", "DMA2_Stream4", "ETH", "ETH_WKUP", "CAN2_TX", "CAN2_RX0", "CAN2_RX1",
    "CAN2_SCE", "OTG_FS", "DMA2_Stream5", "DMA2_Stream6", "DMA2_Stream7", "USART6", "I2C3_EV", "I2C3_ER",
    "OTG_HS_EP1_OUT", "OTG_HS_EP1_IN", "OTG_HS_WKUP", "OTG_HS", "DCMI", "CRYP", "HASH_RNG", "FPU", "UART7",
    "UART8", "SPI4", "SPI5", "SPI6", "SAI1", "LTDC", "LTDC_ER", "DMA2D", "SAI2", "QUADSPI", "LPTIM1", "CEC",
    "I2C4_EV", "I2C4_ER", "SPDIF_RX",
}

local CHIP_IRQ_CHANGES = {
    [746] = { [79] = false, [80] = "RNG" },
    [756] = {},
    [767] = {
        [79] = false, [80] = "RNG", [99] = "DFSDM1_FLT0", [100] = "DFSDM1_FLT1", [101] = "DFSDM1_FLT2",
        [102] = "DFSDM1_FLT3", [103] = "SDMMC2", [104] = "CAN3_TX", [105] = "CAN3_RX0", [106] = "CAN3_RX1",
        [107] = "CAN3_SCE", [108] = "JPEG", [109] = "MDIOS",
    },
    [722] = {
        [61] = false, [62] = false, [63] = false, [64] = false, [65] = false, [66] = false, [78] = false,
        [79] = false, [80] = "RNG", [86] = false, [88] = false, [89] = false, [90] = false, [94] = false,
        [95] = false, [96] = false, [97] = false, [103] = "SDMMC2",
    },
}

-- The interrupt names of the chip by IRQ number (0-based); a reserved vector has no entry.
function M.irq_names(cpuid)
    local names = {}
    for irq, name in ipairs(COMMON_IRQ) do
        names[irq - 1] = name
    end
    for irq, name in pairs(CHIP_IRQ_CHANGES[cpuid] or {}) do
        if name then
            names[irq] = name
        else
            names[irq] = nil
        end
    end
    return names
end

-- The USART channels by channel index (0 for USART1): peripheral name, IRQ, and the APB bus whose
-- clock USARTSEL 0 selects.
M.USART = {
    { name = "USART1", irq = 37, apb = 2 },
    { name = "USART2", irq = 38, apb = 1 },
    { name = "USART3", irq = 39, apb = 1 },
    { name = "UART4", irq = 52, apb = 1 },
    { name = "UART5", irq = 53, apb = 1 },
    { name = "USART6", irq = 71, apb = 2 },
    { name = "UART7", irq = 82, apb = 1 },
    { name = "UART8", irq = 83, apb = 1 },
}

-- Interrupt level as the priority byte of the NVIC: levels are already in the implemented top bits.
function M.priority(level, what)
    if level < 0 or level > 255 then
        error(string.format("%s interrupt level %d is outside 0-255", what, level), 0)
    end
    return level
end

return M
