-- Parameter values as the plug-in answers them, one configuration per case: the default configuration
-- of each bundled chip, configurations with every device used, and faulty ones. Integers are answered
-- as signed 32-bit numbers, so words with the top bit set are negative here.

local function s32(value)
    if value >= 2147483648 then
        return value - 4294967296
    end
    return value
end

local function copy(t)
    local result = {}
    for k, v in pairs(t) do
        if type(v) == "table" then
            result[k] = copy(v)
        else
            result[k] = v
        end
    end
    return result
end

local CHIPS = {
    STM32F746NG = { cpuid = 746, intnomax = 113, ports = 11, ether = 1, mpu = 8, fpu = 1, flash = 0x00100000, sram = 0x00050000,
        sram1 = 0x20010000, sram2 = 0x2004C000 },
    STM32F756NG = { cpuid = 756, intnomax = 113, ports = 11, ether = 1, mpu = 8, fpu = 1, flash = 0x00100000, sram = 0x00050000,
        sram1 = 0x20010000, sram2 = 0x2004C000 },
    STM32F767ZI = { cpuid = 767, intnomax = 125, ports = 8, ether = 1, mpu = 16, fpu = 2, flash = 0x00200000, sram = 0x00080000,
        sram1 = 0x20020000, sram2 = 0x2007C000 },
    STM32F722ZE = { cpuid = 722, intnomax = 119, ports = 8, ether = 0, mpu = 8, fpu = 1, flash = 0x00080000, sram = 0x00040000,
        sram1 = 0x20010000, sram2 = 0x2003C000 },
}
local USART_NAMES = { "USART1", "USART2", "USART3", "UART4", "UART5", "USART6", "UART7", "UART8" }

-- The chip's default configuration, as a new project holds it.
local function defaults(chip_name, crypto)
    local chip = CHIPS[chip_name]
    local p = {
        CFG_CPUID = chip.cpuid,
        CFG_INTNOMAX = chip.intnomax,
        CFG_PREEMPTION = 4,
        CFG_PREEMPTION_MAX = 4,
        CFG_SLEEP_MODE = 0,
        CFG_SYSTICK_USE = 1,
        CFG_SYSTICK_INTLVL = 240,
        CFG_SYSTICK_INTNO = 15,
        CFG_SYSTICK_ISR = "_ddr_m_systick",
        CFG_SYSTICK_EXINF = "0",
        CFG_SYSTICK_INIT = "_ddr_m_systick_init",
        CFG_EXCEPTION_COUNT = 6,
        CFG_EXCEPTION_INTNO = { [0] = 2, 3, 4, 5, 6, 12 },
        CFG_EXCEPTION_DEFHDR = { [0] = "except_nmi", "except_hard_fault", "except_memory_management",
            "except_bus_fault", "except_usage_fault", "except_debug_monitor" },
        CFG_EXCEPTION_HDR = { [0] = "", "", "", "", "", "" },
        CFG_PERIPH_MPU = chip.mpu,
        CFG_PERIPH_FPU = chip.fpu,
        CFG_FLASH_LOC = 0x08000000,
        CFG_FLASH_SIZE = chip.flash,
        CFG_SRAM_LOC = 0x20000000,
        CFG_SRAM_SIZE = chip.sram,

        CFG_STM32F_CLOCK_HSE = 25000000,
        CFG_STM32F_CLOCK_HSI16 = 16000000,
        CFG_STM32F_CLOCK_HSEBYP = 0,
        CFG_STM32F_CLOCK_PLLSRC = 1,
        CFG_STM32F_CLOCK_PLLM = 25,
        CFG_STM32F_CLOCK_PLLN = 432,
        CFG_STM32F_CLOCK_PLLP = 2,
        CFG_STM32F_CLOCK_PLLQ = 9,
        CFG_STM32F_CLOCK_PLLON = 1,
        CFG_STM32F_CLOCK_SW = 2,
        CFG_STM32F_CLOCK_HPRE = 1,
        CFG_STM32F_CLOCK_PPRE1 = 4,
        CFG_STM32F_CLOCK_PPRE2 = 2,
        CFG_STM32F_CLOCK_VOLTAGE = 0,
        CFG_STM32F_CLOCK_SYSCLK = 216000000,
        CFG_STM32F_CLOCK_HCLK = 216000000,
        CFG_STM32F_CLOCK_PCLK1 = 54000000,
        CFG_STM32F_CLOCK_PCLK2 = 108000000,

        CFG_STM32F_GPIO_COUNT = chip.ports,
        CFG_STM32F_GPIO_EXIST = {},
        CFG_STM32F_GPIO_MODER = {},
        CFG_STM32F_GPIO_OTYPER = {},
        CFG_STM32F_GPIO_OSPEEDR = {},
        CFG_STM32F_GPIO_PUPDR = {},
        CFG_STM32F_GPIO_ODR = {},
        CFG_STM32F_GPIO_AFRL = {},
        CFG_STM32F_GPIO_AFRH = {},

        CFG_STM32F_UART_COUNT = 8,
        CFG_STM32F_UART_INIT = "_ddr_stm32f7_uart_init",
        CFG_STM32F_UART_USE = {},
        CFG_STM32F_UARTID = {},
        CFG_STM32F_UART_INTLVL = 240,
        CFG_STM32F_UART_TXBUFSZ = 256,
        CFG_STM32F_UART_RXBUFSZ = 256,
        CFG_STM32F_UART_XOFF = 192,
        CFG_STM32F_UART_XON = 64,
        CFG_STM32F_UART_HARDFLOW = 0,
        CFG_STM32F_UART_TX_SEMID = {},
        CFG_STM32F_UART_RX_SEMID = {},
        CFG_STM32F7_UART_USARTSEL = 0,

        CFG_PERIPH_ETHER = chip.ether,
        CFG_STM32F_ETHER_USE = 0,
        CFG_PERIPH_ETHER_NAME = { [0] = "Ethernet0" },
        CFG_STM32F_ETHER_INTLVL = 240,
        CFG_STM32F_ETHER_PHYID = 0,
        CFG_STM32F_ETHER_MII = 1,
        CFG_STM32F_ETHER_PHYMODE = 0,
        CFG_STM32F_ETHER_FILTERMODE = 0,
        CFG_STM32F_ETHER_CHECKSUM = 3,
        CFG_STM32F_ETHER_TXBUFFER = 2,
        CFG_STM32F_ETHER_RXBUFFER = 4,
        CFG_STM32F_ETHER_CLKSRC = 0,
        CFG_STM32F_ETHER_MCO1SRC = 2,
        CFG_STM32F_ETHER_MCO1PRE = 1,
        CFG_STM32F_ETHER_MCO2SRC = 0,
        CFG_STM32F_ETHER_MCO2PRE = 5,

        CFG_STM32F_DSPLOG_USE = 0,
        CFG_STM32F_DSPLOG_STA = 0,
        CFG_STM32F_DSPLOG_TMR = 2,
        CFG_STM32F_DSPLOG_MODE = 1,
        CFG_STM32F_DSPLOG_CNT = 256,
        CFG_STM32F_DSPLOG_INIT = "_ddr_stm32f7_dsplog_init",

        CFG_STM32F_CRYP_USE = 0,
        CFG_STM32F_CRYP_INTLVL = 240,
        CFG_STM32F_HASH_USE = 0,
        CFG_STM32F_HASH_INTLVL = 240,
        CFG_STM32F_CRYP_INIT = crypto and "_ddr_stm32f7_cryp_init" or "",
        CFG_STM32F_HASH_INIT = crypto and "_ddr_stm32f7_hash_init" or "",
        CFG_STM32F_CRYP_DTQID = crypto and "ID_DDR_STM32F7_CRYP_DTQ" or "ID_DTQ",
        CFG_STM32F_HASH_FLGID = crypto and "ID_DDR_STM32F7_HASH_FLG" or "ID_FLG",
        CFG_STM32F_HASH_MPFID = crypto and "ID_DDR_STM32F7_HASH_MPF" or "ID_MPF",
    }
    -- Ports: A-J of 16 pins and K of pins 0-7 in the TFBGA216; A-G of 16 and H of pins 0-1 in the LQFP144.
    local last_pins = (chip.ports == 11) and 8 or 2
    for port = 0, chip.ports - 1 do
        local index = port * 256
        for pin = 0, 15 do
            p.CFG_STM32F_GPIO_EXIST[index + pin] = (port < chip.ports - 1 or pin < last_pins) and 1 or 0
        end
        for _, register in ipairs({ "MODER", "OTYPER", "OSPEEDR", "PUPDR", "ODR", "AFRL", "AFRH" }) do
            p["CFG_STM32F_GPIO_" .. register][index] = 0
        end
    end
    p.CFG_STM32F_GPIO_MODER[0] = s32(0xA8000000)
    p.CFG_STM32F_GPIO_OSPEEDR[0] = s32(0x0C000000)
    p.CFG_STM32F_GPIO_PUPDR[0] = s32(0x64000000)
    p.CFG_STM32F_GPIO_MODER[256] = 0x00000280
    p.CFG_STM32F_GPIO_OSPEEDR[256] = 0x000000C0
    p.CFG_STM32F_GPIO_PUPDR[256] = 0x00000100
    for index = 0, 7 do
        local name = USART_NAMES[index + 1]
        p.CFG_STM32F_UART_USE[index] = 0
        p.CFG_STM32F_UARTID[index] = "DID_USART" .. (index + 1)
        p.CFG_STM32F_UART_TX_SEMID[index] = "ID_DDR_STM32F7_" .. name .. "_TXSEM"
        p.CFG_STM32F_UART_RX_SEMID[index] = "ID_DDR_STM32F7_" .. name .. "_RXSEM"
    end
    return p
end

local NOT_USED = { "ddr_stm32f7_uart_cfg.c", "ddr_stm32f7_uart.h", "ddr_stm32f7_eth_cfg.c", "ddr_stm32f7_dsplog_cfg.c",
    "ddr_stm32f7_cryp_cfg.c", "ddr_stm32f7_hash_cfg.c" }

local configurations = {}

-- The default clock tree: HSE 25 MHz / 25 * 432 / 2 = 216 MHz; PCLK1 / 4, PCLK2 / 2.
local DEFAULT_CLOCK_LINES = {
    "#define TQ6_RCC_CR_VALUE 0x01010001u",
    "#define TQ6_RCC_PLLCFGR_VALUE 0x29406C19u",
    "#define TQ6_RCC_CFGR_VALUE 0x00009402u",
    "#define TQ6_FLASH_LATENCY 7",
    "#define TQ6_FLASH_ACR_VALUE 0x00000307u",
    "#define TQ6_PWR_VOS 3",
    "#define TQ6_PWR_OVERDRIVE 1",
    "#define TQ6_SYSCLK_HZ 216000000u",
    "#define TQ6_HCLK_HZ 216000000u",
    "#define TQ6_PCLK1_HZ 54000000u",
    "#define TQ6_PCLK2_HZ 108000000u",
    "#define TQ6_PLL48CK_HZ 48000000u",
    "#define TQ6_PRIGROUP 3",
}

for chip_name, chip in pairs(CHIPS) do
    local header = copy(DEFAULT_CLOCK_LINES)
    header[#header + 1] = string.format("#define TQ6_VECTOR_COUNT %d", chip.intnomax + 1)
    header[#header + 1] = string.format("#define TQ6_GPIO_PORT_COUNT %d", chip.ports)
    header[#header + 1] = string.format("#define TQ6_FLASH_SIZE 0x%08Xu", chip.flash)
    header[#header + 1] = string.format("#define TQ6_DTCM_SIZE 0x%08Xu", chip.sram1 - 0x20000000)
    header[#header + 1] = string.format("#define TQ6_SRAM1_BASE 0x%08Xu", chip.sram1)
    header[#header + 1] = string.format("#define TQ6_SRAM2_BASE 0x%08Xu", chip.sram2)
    header[#header + 1] = "#define TQ6_SRAM2_SIZE 0x00004000u"
    configurations[chip_name] = {
        chip = chip_name,
        cryp_loaded = chip_name == "STM32F756NG",
        params = defaults(chip_name, chip_name == "STM32F756NG"),
        expect = {
            ["tq6_cpu_cfg.h"] = header,
            ["tq6_cpu_cfg.c"] = {
                "    /* GPIOA */",
                "    { 0xA8000000u, 0x00000000u, 0x0C000000u, 0x64000000u,",
                "    { 0x00000280u, 0x00000000u, 0x000000C0u, 0x00000100u,",
                string.format("      0x00000000u, 0x00000000u, 0x00000000u, %s },", (chip.ports == 11) and "0x00FFu" or "0x0003u"),
                "void __attribute__((weak)) tq6_cpu_init(void)",
            },
            ["tq6_vector.c"] = {
                string.format("const tq6_vector_t tq6_vector_table[%d] __attribute__((section(\".tq6_vectors\"), used)) = {", chip.intnomax + 1),
                "    [0] = { .stack = &_estack },",
                "    [2] = { .handler = except_nmi }, /* NMI */",
                "    [7] = { .address = 0u }, /* reserved */",
                "    [12] = { .handler = except_debug_monitor }, /* DebugMon */",
                "    [15] = { .handler = tq6_int_SysTick }, /* SysTick */",
                "    [53] = { .handler = tq6_int_USART1 }, /* IRQ 37 USART1 */",
                "    [99] = { .handler = tq6_int_UART8 }, /* IRQ 83 UART8 */",
            },
            ["ddr_m_systick_cfg.c"] = { "    215999u, /* reload */", "    240, /* priority */" },
        },
        absent = NOT_USED,
    }
end
local vector = configurations.STM32F746NG.expect["tq6_vector.c"]
vector[#vector + 1] = "    [95] = { .address = 0u }, /* reserved */"
vector[#vector + 1] = "    [113] = { .handler = tq6_int_SPDIF_RX }, /* IRQ 97 SPDIF_RX */"
vector = configurations.STM32F756NG.expect["tq6_vector.c"]
vector[#vector + 1] = "    [95] = { .handler = tq6_int_CRYP }, /* IRQ 79 CRYP */"
vector = configurations.STM32F767ZI.expect["tq6_vector.c"]
vector[#vector + 1] = "    [114] = { .address = 0u }, /* reserved */"
vector[#vector + 1] = "    [125] = { .handler = tq6_int_MDIOS }, /* IRQ 109 MDIOS */"
vector = configurations.STM32F722ZE.expect["tq6_vector.c"]
vector[#vector + 1] = "    [77] = { .address = 0u }, /* reserved */"
vector[#vector + 1] = "    [119] = { .handler = tq6_int_SDMMC2 }, /* IRQ 103 SDMMC2 */"

-- Every device of the F756 used, with settings away from the defaults, on its evaluation board.
do
    local p = defaults("STM32F756NG", true)
    p.CFG_PREEMPTION = 3
    p.CFG_SLEEP_MODE = 1
    p.CFG_SYSTICK_INTLVL = 128
    p.CFG_EXCEPTION_HDR[1] = "board_hard_fault"
    p.CFG_EXCEPTION_HDR[5] = "0x08001001"
    for index = 0, 7 do
        p.CFG_STM32F_UART_USE[index] = 1
    end
    p.CFG_STM32F_UART_HARDFLOW = { [0] = 0, 1, 0, 0, 0, 0, 0, 0 }
    p.CFG_STM32F7_UART_USARTSEL = { [0] = 0, 1, 2, 3, 0, 0, 0, 0 }
    p.CFG_STM32F_UART_TXBUFSZ = { [0] = 256, 1024, 16, 256, 256, 256, 256, 4096 }
    p.CFG_STM32F_ETHER_USE = 1
    p.CFG_STM32F_ETHER_PHYMODE = 1
    p.CFG_STM32F_ETHER_FILTERMODE = 2
    p.CFG_STM32F_ETHER_MII = 0
    p.CFG_STM32F_ETHER_CLKSRC = 1
    p.CFG_STM32F_ETHER_MCO1SRC = 2
    p.CFG_STM32F_ETHER_MCO1PRE = 1
    p.CFG_STM32F_DSPLOG_USE = 1
    p.CFG_STM32F_DSPLOG_STA = 1
    p.CFG_STM32F_DSPLOG_TMR = 5
    p.CFG_STM32F_DSPLOG_MODE = 2
    p.CFG_STM32F_DSPLOG_CNT = 1024
    p.CFG_STM32F_CRYP_USE = 1
    p.CFG_STM32F_CRYP_INTLVL = 64
    p.CFG_STM32F_HASH_USE = 1
    configurations["STM32F756NG-every-device"] = {
        chip = "STM32F756NG",
        board = "STM32756G-EVAL",
        cryp_loaded = true,
        params = p,
        expect = {
            ["tq6_cpu_cfg.h"] = { "#define TQ6_PRIGROUP 4", "#define TQ6_SLEEP_IN_IDLE 1",
                "#define TQ6_LSE_ON 1 /* a device takes the LSE crystal's clock */" },
            ["tq6_vector.c"] = {
                'void board_hard_fault(void) __attribute__((weak, alias("tq6_default_handler")));',
                "    [3] = { .handler = board_hard_fault }, /* HardFault */",
                "    [12] = { .address = 0x08001001u }, /* DebugMon */",
            },
            ["ddr_m_systick_cfg.c"] = { "    128, /* priority */" },
            ["ddr_stm32f7_uart_cfg.c"] = {
                '        "DID_USART1",',
                "static uint8_t usart2_tx_buffer[1024];",
                "static uint8_t uart8_tx_buffer[4096];",
                "        DDR_STM32F7_UART_CLOCK_SYSCLK,",
                "        DDR_STM32F7_UART_CLOCK_LSE,",
                "        108000000u,",
                "        32768u,",
                "        ID_DDR_STM32F7_UART8_RXSEM,",
                "const unsigned int _ddr_stm32f7_uart_count = 8;",
            },
            ["ddr_stm32f7_eth_cfg.c"] = {
                "    0x00004C00u, /* MACCR */",
                "    0x00000010u, /* MACFFR */",
                "    0x00C00000u, /* TDES0 CIC */",
                "    0, /* MII */",
                "    0x07600000u,",
                "    0x00400000u,",
                "    25000000u,",
            },
            ["ddr_stm32f7_dsplog_cfg.c"] = {
                "static struct ddr_stm32f7_dsplog_record buffer[1024];",
                "    TQ6_IRQ_TIM5,",
                "    DDR_STM32F7_DSPLOG_STOP,",
                "    108000000u,",
            },
            ["ddr_stm32f7_cryp_cfg.c"] = { "    64,", "    ID_DDR_STM32F7_CRYP_DTQ," },
            ["ddr_stm32f7_hash_cfg.c"] = { "    ID_DDR_STM32F7_HASH_FLG,", "    ID_DDR_STM32F7_HASH_MPF," },
            ["tq6_board.h"] = { '#define TQ6_BOARD_NAME "STM32756G-EVAL"' },
        },
    }
end

-- Every device of the F767 that the board uses: HSE 8 MHz in bypass, the low supply range, the RMII PHY
-- clocked from MCO2 at SYSCLK 200 MHz / 4.
do
    local p = defaults("STM32F767ZI", false)
    p.CFG_STM32F_CLOCK_HSE = 8000000
    p.CFG_STM32F_CLOCK_HSEBYP = 1
    p.CFG_STM32F_CLOCK_PLLM = 8
    p.CFG_STM32F_CLOCK_PLLN = 400
    p.CFG_STM32F_CLOCK_VOLTAGE = 1
    p.CFG_STM32F_UART_USE[2] = 1
    -- PD8 and PD9 as USART3 (alternate function 7), PD10 an output driven high.
    p.CFG_STM32F_GPIO_MODER[3 * 256] = 0x001A0000
    p.CFG_STM32F_GPIO_OSPEEDR[3 * 256] = 0x000F0000
    p.CFG_STM32F_GPIO_ODR[3 * 256] = 0x00000400
    p.CFG_STM32F_GPIO_AFRH[3 * 256] = 0x00000077
    p.CFG_STM32F_ETHER_USE = 1
    p.CFG_STM32F_ETHER_CLKSRC = 2
    p.CFG_STM32F_ETHER_MCO2SRC = 0
    p.CFG_STM32F_ETHER_MCO2PRE = 4
    p.CFG_STM32F_ETHER_CHECKSUM = 0
    p.CFG_STM32F_ETHER_FILTERMODE = 3
    p.CFG_STM32F_DSPLOG_USE = 1
    p.CFG_STM32F_DSPLOG_TMR = 7
    configurations["STM32F767ZI-every-device"] = {
        chip = "STM32F767ZI",
        board = "NUCLEO-F767ZI",
        params = p,
        expect = {
            ["tq6_cpu_cfg.h"] = {
                "#define TQ6_RCC_CR_VALUE 0x01050001u",
                "#define TQ6_RCC_PLLCFGR_VALUE 0x29406408u",
                "#define TQ6_LSE_ON 0 /* a device takes the LSE crystal's clock */",
                "#define TQ6_FLASH_LATENCY 8",
                "#define TQ6_FLASH_ACR_VALUE 0x00000308u",
            },
            ["tq6_cpu_cfg.c"] = {
                "    /* GPIOD */",
                "    { 0x001A0000u, 0x00000000u, 0x000F0000u, 0x00000000u,",
                "      0x00000400u, 0x00000000u, 0x00000077u, 0xFFFFu },",
            },
            ["ddr_stm32f7_uart_cfg.c"] = { "        3, /* USART3 */", "        50000000u,",
                "const unsigned int _ddr_stm32f7_uart_count = 1;" },
            ["ddr_stm32f7_eth_cfg.c"] = {
                "    0x00000000u, /* MACCR */",
                "    0x00000001u, /* MACFFR */",
                "    1, /* RMII */",
                "    0xF8000000u,",
                "    0x30000000u,",
                "    50000000u,",
            },
            ["ddr_stm32f7_dsplog_cfg.c"] = { "    TQ6_TIM7_BASE," },
            ["tq6_board.h"] = { "#define TQ6_BOARD_HSE_BYPASS 1" },
        },
        absent = { "ddr_stm32f7_cryp_cfg.c", "ddr_stm32f7_hash_cfg.c" },
    }
end

-- The F722 on HSI alone, PLL off, HCLK halved: no HSE, no wait states, the lowest regulator scale.
do
    local p = defaults("STM32F722ZE", false)
    p.CFG_STM32F_CLOCK_PLLON = 0
    p.CFG_STM32F_CLOCK_PLLSRC = 0
    p.CFG_STM32F_CLOCK_SW = 0
    p.CFG_STM32F_CLOCK_HPRE = 2
    p.CFG_STM32F_CLOCK_PPRE1 = 1
    p.CFG_STM32F_CLOCK_PPRE2 = 1
    p.CFG_SYSTICK_INTLVL = 16
    configurations["STM32F722ZE-hsi"] = {
        chip = "STM32F722ZE",
        params = p,
        expect = {
            ["tq6_cpu_cfg.h"] = {
                "#define TQ6_RCC_CR_VALUE 0x00000001u",
                "#define TQ6_RCC_CFGR_VALUE 0x00000080u",
                "#define TQ6_HCLK_HZ 8000000u",
                "#define TQ6_APB1_TIMER_HZ 8000000u",
                "#define TQ6_FLASH_LATENCY 0",
                "#define TQ6_FLASH_ACR_VALUE 0x00000000u",
                "#define TQ6_PWR_VOS 1",
                "#define TQ6_PWR_OVERDRIVE 0",
            },
            ["ddr_m_systick_cfg.c"] = { "    7999u, /* reload */", "    16, /* priority */" },
        },
    }
end

-- Faults the scripts refuse with a message rather than write wrong code.
do
    local p = defaults("STM32F746NG", false)
    p.CFG_STM32F_CLOCK_PLLP = 3
    configurations["fault-pllp"] = {
        chip = "STM32F746NG",
        params = p,
        expect_error = { ["tq6_cpu_cfg.h"] = "PLLP 3 is not a divisor", ["tq6_cpu_cfg.c"] = "PLLP 3 is not a divisor",
            ["ddr_m_systick_cfg.c"] = "PLLP 3 is not a divisor" },
    }
    p = defaults("STM32F746NG", false)
    p.CFG_EXCEPTION_HDR[0] = "nmi handler();"
    configurations["fault-handler"] = {
        chip = "STM32F746NG",
        params = p,
        expect_error = { ["tq6_vector.c"] = "the handler of exception 2 is not a C identifier: 'nmi handler();'" },
    }
    p = defaults("STM32F746NG", false)
    p.CFG_EXCEPTION_HDR[1] = "tq6_default_handler"
    configurations["fault-reserved-handler"] = {
        chip = "STM32F746NG",
        params = p,
        expect_error = { ["tq6_vector.c"] = "the handler of exception 3, 'tq6_default_handler', is a name the vector table uses itself" },
    }
    -- A frequency past 2^31 in a message, which %d would give as a negative number on i386.
    p = defaults("STM32F746NG", false)
    p.CFG_STM32F_CLOCK_HSE = s32(4294967295)
    p.CFG_STM32F_CLOCK_HSEBYP = 1
    p.CFG_STM32F_CLOCK_PLLON = 0
    p.CFG_STM32F_CLOCK_SW = 1
    local hse = "HSE 4294967295 Hz is outside 1000000-50000000 Hz, the range of an external clock in bypass"
    configurations["fault-hse-4294967295Hz"] = {
        chip = "STM32F746NG",
        params = p,
        expect_error = { ["tq6_cpu_cfg.h"] = hse, ["tq6_cpu_cfg.c"] = hse, ["ddr_m_systick_cfg.c"] = hse },
    }
    p = defaults("STM32F746NG", false)
    p.CFG_SRAM_SIZE = 0x00080000
    configurations["fault-sram"] = {
        chip = "STM32F746NG",
        params = p,
        expect_error = {
            ["tq6_cpu_cfg.h"] = "the SRAM of chip 746 is DTCM, SRAM1 and SRAM2, 320 KB at 0x20000000, not 524288 bytes at 0x20000000",
        },
    }
    p = defaults("STM32F746NG", false)
    p.CFG_STM32F_CLOCK_VOLTAGE = 3
    configurations["fault-voltage"] = {
        chip = "STM32F746NG",
        params = p,
        expect_error = {
            ["tq6_cpu_cfg.h"] = "HCLK 216000000 Hz is above 180000000 Hz, the most the supply-voltage range 1.8V - 2.1V allows",
            ["tq6_cpu_cfg.c"] = "HCLK 216000000 Hz is above 180000000 Hz",
            ["ddr_m_systick_cfg.c"] = "HCLK 216000000 Hz is above 180000000 Hz",
        },
    }
end

-- The limits of the chip, each just inside and just outside, and the handler names and addresses the vector
-- table refuses: one case each, on the F746's defaults (HSE 25 MHz crystal, PLL 25 / 432 / 2, PPRE1 4, PPRE2 2).
do
    local cases = {}
    -- A case: the name, what it changes, and either the error each failing output gives or lines it expects.
    local function case(name, change, errors, lines)
        local p = defaults("STM32F746NG", false)
        change(p)
        cases[#cases + 1] = { name = name, chip = "STM32F746NG", params = p, expect_error = errors, expect = lines }
    end
    -- The outputs that compute the clock tree: the CPU configuration and the SysTick driver's.
    local function clock_error(message)
        return { ["tq6_cpu_cfg.h"] = message, ["tq6_cpu_cfg.c"] = message, ["ddr_m_systick_cfg.c"] = message }
    end
    local function header(...)
        return { ["tq6_cpu_cfg.h"] = { ... } }
    end
    local function pll(m, n, p_)
        return function(p)
            p.CFG_STM32F_CLOCK_PLLM, p.CFG_STM32F_CLOCK_PLLN, p.CFG_STM32F_CLOCK_PLLP = m, n, p_ or 2
        end
    end
    local function from_hsi(m, n, p_)
        return function(p)
            pll(m, n, p_)(p)
            p.CFG_STM32F_CLOCK_PLLSRC = 0
        end
    end
    local function both(...)
        local changes = { ... }
        return function(p)
            for _, change in ipairs(changes) do
                change(p)
            end
        end
    end
    local function set(name, value, index)
        return function(p)
            if index then
                p[name][index] = value
            else
                p[name] = value
            end
        end
    end

    -- The VCO: 100-432 MHz, compared exactly.
    case("vco-100MHz", from_hsi(16, 100), nil, header("#define TQ6_PLL_VCO_HZ 100000000u"))
    case("vco-99MHz", from_hsi(16, 99),
        clock_error("the PLL VCO, HSI 16000000 Hz / PLLM 16 x PLLN 99 = 99000000 Hz, is outside 100000000-432000000 Hz"))
    case("vco-432MHz", from_hsi(15, 405), nil, header("#define TQ6_PLLN 405"))
    case("vco-433MHz", from_hsi(15, 406),
        clock_error("the PLL VCO, HSI 16000000 Hz / PLLM 15 x PLLN 406 = 433066666 Hz, is outside 100000000-432000000 Hz"))
    case("vco-600MHz", pll(12, 288, 4),
        clock_error("the PLL VCO, HSE 25000000 Hz / PLLM 12 x PLLN 288 = 600000000 Hz, is outside 100000000-432000000 Hz"))
    case("vco-50MHz", pll(25, 50),
        clock_error("the PLL VCO, HSE 25000000 Hz / PLLM 25 x PLLN 50 = 50000000 Hz, is outside 100000000-432000000 Hz"))
    case("vco-off-is-not-checked", both(pll(25, 50), set("CFG_STM32F_CLOCK_PLLON", 0), set("CFG_STM32F_CLOCK_SW", 0)),
        nil, header("#define TQ6_RCC_CR_VALUE 0x00000001u"))

    -- The PLL input: 0.95-2.1 MHz.
    case("pll-input-0.95MHz", both(set("CFG_STM32F_CLOCK_HSE", 23750000), pll(25, 432)), nil,
        header("#define TQ6_PLL_INPUT_HZ 950000u"))
    case("pll-input-below-0.95MHz", both(set("CFG_STM32F_CLOCK_HSE", 23749975), pll(25, 432)),
        clock_error("the PLL input, HSE 23749975 Hz / PLLM 25 = 949999 Hz, is outside 950000-2100000 Hz"))
    case("pll-input-2.1MHz", both(set("CFG_STM32F_CLOCK_HSE", 25200000), pll(12, 200)), nil,
        header("#define TQ6_PLL_INPUT_HZ 2100000u"))
    case("pll-input-above-2.1MHz", both(set("CFG_STM32F_CLOCK_HSE", 25200012), pll(12, 200)),
        clock_error("the PLL input, HSE 25200012 Hz / PLLM 12 = 2100001 Hz, is outside 950000-2100000 Hz"))

    -- HSE: a crystal of 4-26 MHz, an external clock of 1-50 MHz; not checked when nothing takes it.
    case("hse-crystal-4MHz", both(set("CFG_STM32F_CLOCK_HSE", 4000000), pll(4, 432)), nil,
        header("#define TQ6_HSE_HZ 4000000u"))
    case("hse-crystal-below-4MHz", both(set("CFG_STM32F_CLOCK_HSE", 3999999), pll(4, 432)),
        clock_error("HSE 3999999 Hz is outside 4000000-26000000 Hz, the range of a crystal"))
    case("hse-crystal-26MHz", both(set("CFG_STM32F_CLOCK_HSE", 26000000), pll(26, 432)), nil,
        header("#define TQ6_HSE_HZ 26000000u"))
    case("hse-crystal-above-26MHz", both(set("CFG_STM32F_CLOCK_HSE", 26000001), pll(26, 432)),
        clock_error("HSE 26000001 Hz is outside 4000000-26000000 Hz, the range of a crystal"))
    local bypass = set("CFG_STM32F_CLOCK_HSEBYP", 1)
    case("hse-bypass-50MHz", both(bypass, set("CFG_STM32F_CLOCK_HSE", 50000000), pll(25, 216)), nil,
        header("#define TQ6_RCC_CR_VALUE 0x01050001u"))
    case("hse-bypass-above-50MHz", both(bypass, set("CFG_STM32F_CLOCK_HSE", 50000001), pll(25, 216)),
        clock_error("HSE 50000001 Hz is outside 1000000-50000000 Hz, the range of an external clock in bypass"))
    local hse_only = both(bypass, set("CFG_STM32F_CLOCK_PLLON", 0), set("CFG_STM32F_CLOCK_SW", 1),
        set("CFG_STM32F_CLOCK_PPRE1", 1), set("CFG_STM32F_CLOCK_PPRE2", 1))
    case("hse-bypass-1MHz", both(hse_only, set("CFG_STM32F_CLOCK_HSE", 1000000)), nil,
        header("#define TQ6_SYSCLK_HZ 1000000u"))
    case("hse-bypass-below-1MHz", both(hse_only, set("CFG_STM32F_CLOCK_HSE", 999999)),
        clock_error("HSE 999999 Hz is outside 1000000-50000000 Hz, the range of an external clock in bypass"))
    -- Past 2^31 the message still shows the number, which %d does not on i386.
    case("hse-bypass-4294967295Hz", both(hse_only, set("CFG_STM32F_CLOCK_HSE", -1)),
        clock_error("HSE 4294967295 Hz is outside 1000000-50000000 Hz, the range of an external clock in bypass"))
    case("hse-unused-is-not-checked", both(set("CFG_STM32F_CLOCK_HSE", 0), from_hsi(16, 432)), nil,
        header("#define TQ6_RCC_CR_VALUE 0x01000001u"))

    -- HCLK per supply range, with its flash wait states; over-drive above 180 MHz, which 1.8-2.1 V lacks.
    local low = set("CFG_STM32F_CLOCK_VOLTAGE", 3)
    case("hclk-180MHz-at-1.8V", both(low, pll(25, 360)), nil,
        header("#define TQ6_HCLK_HZ 180000000u", "#define TQ6_FLASH_LATENCY 8", "#define TQ6_PWR_OVERDRIVE 0"))
    case("hclk-181MHz-at-1.8V", both(low, pll(25, 362)),
        clock_error("HCLK 181000000 Hz is above 180000000 Hz, the most the supply-voltage range 1.8V - 2.1V allows"))
    case("hclk-216MHz-at-2.7V", pll(25, 432), nil,
        header("#define TQ6_FLASH_LATENCY 7", "#define TQ6_PWR_VOS 3", "#define TQ6_PWR_OVERDRIVE 1"))
    case("hclk-216MHz-at-2.4V", set("CFG_STM32F_CLOCK_VOLTAGE", 1), nil, header("#define TQ6_FLASH_LATENCY 8"))
    case("hclk-216MHz-at-2.1V", set("CFG_STM32F_CLOCK_VOLTAGE", 2), nil, header("#define TQ6_FLASH_LATENCY 9"))

    -- APB1 at most 45 MHz without over-drive, 54 MHz with it; APB2 at most 90 and 108 MHz.
    local hclk_90MHz = pll(25, 360, 4)
    local hclk_92MHz = pll(25, 368, 4)
    case("pclk1-45MHz-without-over-drive", both(hclk_90MHz, set("CFG_STM32F_CLOCK_PPRE1", 2)), nil,
        header("#define TQ6_PCLK1_HZ 45000000u", "#define TQ6_PWR_OVERDRIVE 0"))
    case("pclk1-46MHz-without-over-drive", both(hclk_92MHz, set("CFG_STM32F_CLOCK_PPRE1", 2)),
        clock_error("PCLK1 46000000 Hz is above 45000000 Hz, the most APB1 runs at without over-drive, which runs "
            .. "only above HCLK 180000000 Hz"))
    case("pclk1-54MHz-with-over-drive", pll(25, 432), nil, header("#define TQ6_PCLK1_HZ 54000000u"))
    case("pclk1-108MHz-with-over-drive", set("CFG_STM32F_CLOCK_PPRE1", 2),
        clock_error("PCLK1 108000000 Hz is above 54000000 Hz, the most APB1 runs at"))
    case("pclk2-90MHz-without-over-drive", both(hclk_90MHz, set("CFG_STM32F_CLOCK_PPRE2", 1)), nil,
        header("#define TQ6_PCLK2_HZ 90000000u"))
    case("pclk2-92MHz-without-over-drive", both(hclk_92MHz, set("CFG_STM32F_CLOCK_PPRE2", 1)),
        clock_error("PCLK2 92000000 Hz is above 90000000 Hz, the most APB2 runs at without over-drive, which runs "
            .. "only above HCLK 180000000 Hz"))
    case("pclk2-108MHz-with-over-drive", pll(25, 432), nil, header("#define TQ6_PCLK2_HZ 108000000u"))
    case("pclk2-216MHz-with-over-drive", set("CFG_STM32F_CLOCK_PPRE2", 1),
        clock_error("PCLK2 216000000 Hz is above 108000000 Hz, the most APB2 runs at"))

    -- The oscillators that a device takes: HSE for the PHY's clock from MCO1 or MCO2, LSE for a USART.
    local ethernet = set("CFG_STM32F_ETHER_USE", 1)
    local mii = set("CFG_STM32F_ETHER_MII", 0)
    local mco1 = function(source, divisor)
        return both(ethernet, set("CFG_STM32F_ETHER_CLKSRC", 1), set("CFG_STM32F_ETHER_MCO1SRC", source),
            set("CFG_STM32F_ETHER_MCO1PRE", divisor))
    end
    local mco2 = function(source, divisor)
        return both(ethernet, set("CFG_STM32F_ETHER_CLKSRC", 2), set("CFG_STM32F_ETHER_MCO2SRC", source),
            set("CFG_STM32F_ETHER_MCO2PRE", divisor))
    end
    case("hse-started-for-mco1", both(from_hsi(16, 432), mii, mco1(2, 1)), nil, {
        ["tq6_cpu_cfg.h"] = { "#define TQ6_RCC_CR_VALUE 0x01010001u" },
        ["ddr_stm32f7_eth_cfg.c"] = { "    0x00400000u,", "    25000000u," },
    })
    case("hse-started-for-mco2", both(from_hsi(16, 432), mii, mco2(2, 1)), nil, {
        ["tq6_cpu_cfg.h"] = { "#define TQ6_RCC_CR_VALUE 0x01010001u" },
        ["ddr_stm32f7_eth_cfg.c"] = { "    0x80000000u,", "    25000000u," },
    })
    local hse_range = clock_error("HSE 26000001 Hz is outside 4000000-26000000 Hz, the range of a crystal")
    hse_range["ddr_stm32f7_eth_cfg.c"] = hse_range["tq6_cpu_cfg.h"]
    case("hse-range-for-mco1", both(from_hsi(16, 432), mii, mco1(2, 1), set("CFG_STM32F_CLOCK_HSE", 26000001)),
        hse_range)
    case("lse-started-for-a-usart", both(set("CFG_STM32F_UART_USE", 1, 1), set("CFG_STM32F7_UART_USARTSEL", 3)), nil,
        header("#define TQ6_LSE_ON 1 /* a device takes the LSE crystal's clock */"))
    case("lse-off-for-an-unused-usart", set("CFG_STM32F7_UART_USARTSEL", 3), nil,
        header("#define TQ6_LSE_ON 0 /* a device takes the LSE crystal's clock */"))
    case("mco-from-the-pll-while-it-is-off",
        both(from_hsi(16, 432), set("CFG_STM32F_CLOCK_PLLON", 0), set("CFG_STM32F_CLOCK_SW", 0), mco1(3, 4)),
        { ["ddr_stm32f7_eth_cfg.c"] = "MCO1 is taken from the PLL, which is off" })

    -- The PHY's reference clock from MCO: exactly 50 MHz for RMII, 25 MHz for MII.
    case("rmii-50MHz", both(pll(25, 400), mco2(0, 4)), nil, { ["ddr_stm32f7_eth_cfg.c"] = { "    50000000u," } })
    case("rmii-54MHz", mco2(0, 4),
        { ["ddr_stm32f7_eth_cfg.c"] = "the PHY's reference clock from MCO2 is 54000000 Hz; RMII needs 50000000 Hz" })
    case("rmii-from-lse", mco1(1, 1),
        { ["ddr_stm32f7_eth_cfg.c"] = "the PHY's reference clock from MCO1 is 32768 Hz; RMII needs 50000000 Hz" },
        header("#define TQ6_LSE_ON 1 /* a device takes the LSE crystal's clock */"))
    case("mii-25000001Hz", both(from_hsi(16, 432), set("CFG_STM32F_CLOCK_HSE", 25000001), mii, mco1(2, 1)),
        { ["ddr_stm32f7_eth_cfg.c"] = "the PHY's reference clock from MCO1 is 25000001 Hz; MII needs 25000000 Hz" })
    case("mii-12.5MHz", both(mii, mco1(2, 2)),
        { ["ddr_stm32f7_eth_cfg.c"] = "the PHY's reference clock from MCO1 is 12500000 Hz; MII needs 25000000 Hz" })
    case("phy-clock-external-is-not-checked", ethernet, nil, { ["ddr_stm32f7_eth_cfg.c"] = { "    0u," } })

    -- The trace buffer: records of 16 bytes in the F746's 320 KiB of SRAM.
    local trace = function(count)
        return both(set("CFG_STM32F_DSPLOG_USE", 1), set("CFG_STM32F_DSPLOG_CNT", count))
    end
    case("trace-20480-units", trace(20480), nil,
        { ["ddr_stm32f7_dsplog_cfg.c"] = { "static struct ddr_stm32f7_dsplog_record buffer[20480];" } })
    case("trace-20481-units", trace(20481), { ["ddr_stm32f7_dsplog_cfg.c"] =
        "trace buffer of 20481 units takes 327696 bytes, more than the 327680 bytes of the chip's SRAM" })
    case("trace-65536-units", trace(65536), { ["ddr_stm32f7_dsplog_cfg.c"] =
        "trace buffer of 65536 units takes 1048576 bytes, more than the 327680 bytes of the chip's SRAM" })
    case("trace-0-units", trace(0), { ["ddr_stm32f7_dsplog_cfg.c"] = "trace buffer of 0 units; it needs 1 at least" })

    -- Handler names: refused as what they are, accepted otherwise.
    local function vector_error(message)
        return { ["tq6_vector.c"] = message }
    end
    local refused = {
        { "int", "a C keyword" }, { "while", "a C keyword" }, { "asm", "a C keyword" }, { "bool", "a C keyword" },
        { "_nmi", "reserved" }, { "__nmi", "reserved" }, { "_Exit", "reserved" },
        { "printf", "a name of the C library" }, { "sqrtf", "a name of the C library" },
        { "malloc", "a name of the C library" }, { "errno", "a name of the C library" },
        { "uint32_t", "a name that <stdint.h> declares" }, { "intptr_t", "a name that <stdint.h> declares" },
        { "int_fast8_t", "a name that <stdint.h> declares" }, { "INT32_MAX", "a name that <stdint.h> declares" },
        { "UINT8_C", "a name that <stdint.h> declares" }, { "SIZE_MAX", "a name that <stdint.h> declares" },
        { "main", "a name the vector table uses itself" }, { "end", "a name the vector table uses itself" },
        { "tq6_int_NMI", "a name the vector table uses itself" },
        { "tq6_vector_table", "a name the vector table uses itself" },
    }
    for _, refusal in ipairs(refused) do
        case("handler-" .. refusal[1], set("CFG_EXCEPTION_HDR", refusal[1], 0),
            vector_error("the handler of exception 2, '" .. refusal[1] .. "', is " .. refusal[2]))
    end
    case("default-handler-int", set("CFG_EXCEPTION_DEFHDR", "int", 0),
        vector_error("the default handler of exception 2, 'int', is a C keyword"))
    for _, name in ipairs({ "isr_nmi", "Int", "uint32", "my_printf", "endless", "Main", string.rep("n", 253) }) do
        case("handler-accepted-" .. string.sub(name, 1, 16), set("CFG_EXCEPTION_HDR", name, 0), nil,
            { ["tq6_vector.c"] = { "    [2] = { .handler = " .. name .. " }, /* NMI */" } })
    end
    case("handler-254-bytes", set("CFG_EXCEPTION_HDR", string.rep("n", 254), 0), vector_error(
        "CFG_EXCEPTION_HDR 0 is 254 bytes or longer and may have been cut; a text passes whole up to 253 bytes"))

    -- Addresses: exact decimal or hexadecimal numbers of 32 bits, odd.
    local addresses = {
        { "4294967295", "0xFFFFFFFFu" }, { "1", "0x00000001u" }, { "0x0000000008001001", "0x08001001u" },
        { "0X8001001", "0x08001001u" }, { "134221825", "0x08001001u" },
    }
    for _, address in ipairs(addresses) do
        case("address-" .. address[1], set("CFG_EXCEPTION_HDR", address[1], 5), nil,
            { ["tq6_vector.c"] = { "    [12] = { .address = " .. address[2] .. " }, /* DebugMon */" } })
    end
    local wrong_addresses = {
        { "4294967297", "the handler of exception 12, 4294967297, is not an address of 32 bits" },
        { "4294967296", "the handler of exception 12, 4294967296, is not an address of 32 bits" },
        { "12345678901", "the handler of exception 12, 12345678901, is not an address of 32 bits" },
        { "0x100000001", "the handler of exception 12, 0x100000001, is not an address of 32 bits" },
        { "1e3", "the handler of exception 12, '1e3', is neither a C identifier nor a decimal or hexadecimal address" },
        { "0x", "the handler of exception 12, '0x', is neither a C identifier nor a decimal or hexadecimal address" },
        { "8001001h", "the handler of exception 12, '8001001h', is neither a C identifier nor a decimal or "
            .. "hexadecimal address" },
        { "0x08001000", "the handler of exception 12, 0x08001000, is even; a handler's address has bit 0 set for the "
            .. "Thumb state" },
        { "0", "the handler of exception 12, 0, is even" },
        { "0134221825", "the handler of exception 12, 0134221825, begins with 0; an address is decimal without it, "
            .. "or hexadecimal after 0x" },
    }
    for _, address in ipairs(wrong_addresses) do
        case("address-" .. address[1], set("CFG_EXCEPTION_HDR", address[1], 5), vector_error(address[2]))
    end

    configurations.limits = { cases = cases }
end

return configurations
