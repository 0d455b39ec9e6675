-- Writes tq6_cpu_cfg.c: the GPIO register image of every port, the memory regions, and the start-up
-- code that sets up the core, the clock tree and the ports from the values of tq6_cpu_cfg.h.
local here = string.match(debug.getinfo(1, "S").source, "^@(.*[/\\])") or ""
local g = dofile(here .. "tq6_common.lua")

-- The code below starts the clock tree of tq6_cpu_cfg.h; a tree the chip cannot run is refused here too.
g.clock()
local gpio_count = g.int("CFG_STM32F_GPIO_COUNT")
if gpio_count < 1 or gpio_count > 11 then
    error(string.format("GPIO port count %d is outside 1-11", gpio_count), 0)
end

local REGISTERS = { "MODER", "OTYPER", "OSPEEDR", "PUPDR", "ODR", "AFRL", "AFRH" }

local w = g.writer()
g.banner(w, "CPU configuration of the STM32F7: GPIO image, memory regions and start-up code.")
w.line('#include "tq6_stm32f7.h"')
w.line('#include "tq6_cpu_cfg.h"')
w.line("")
w.line("const struct tq6_gpio_image tq6_gpio_image[TQ6_GPIO_PORT_COUNT] = {")
for port = 0, gpio_count - 1 do
    local index = port * 256
    local pins = 0
    for pin = 0, 15 do
        if g.int("CFG_STM32F_GPIO_EXIST", index + pin) ~= 0 then
            pins = pins + 2 ^ pin
        end
    end
    local words = {}
    for i, name in ipairs(REGISTERS) do
        words[i] = g.hexu(g.uint("CFG_STM32F_GPIO_" .. name, index))
    end
    w.line("    /* GPIO%s */", string.char(65 + port))
    w.line("    { %s, %s, %s, %s,", words[1], words[2], words[3], words[4])
    w.line("      %s, %s, %s, %s },", words[5], words[6], words[7], g.hexu(pins, 4))
end
w.line("};")
w.line("")
w.line("const struct tq6_memory_region tq6_memory_regions[TQ6_MEMORY_REGION_COUNT] = {")
w.line('    { "FLASH", TQ6_FLASH_BASE, TQ6_FLASH_SIZE },')
w.line('    { "SRAM", TQ6_SRAM_BASE, TQ6_SRAM_SIZE },')
w.line("};")
w.line("")
w.line([[
void tq6_core_init(void)
{
    uint32_t aircr = TQ6_REG32(TQ6_SCB_AIRCR) & ~(0xFFFFu << 16) & ~TQ6_SCB_AIRCR_PRIGROUP_MASK;
    TQ6_REG32(TQ6_SCB_AIRCR) = aircr | TQ6_SCB_AIRCR_VECTKEY | ((uint32_t)TQ6_PRIGROUP << TQ6_SCB_AIRCR_PRIGROUP_SHIFT);
#if TQ6_FPU_PRESENT
    TQ6_REG32(TQ6_SCB_CPACR) |= TQ6_SCB_CPACR_CP10_CP11_FULL;
#endif
    TQ6_REG32(TQ6_SCB_SHCSR) |= TQ6_SCB_SHCSR_MEMFAULTENA | TQ6_SCB_SHCSR_BUSFAULTENA | TQ6_SCB_SHCSR_USGFAULTENA;
    __asm__ volatile("dsb\n\tisb" ::: "memory");
}

void tq6_clock_init(void)
{
    /* Run from HSI while the tree changes; the chip leaves reset that way. */
    TQ6_REG32(TQ6_RCC_CR) |= TQ6_RCC_CR_HSION;
    while ((TQ6_REG32(TQ6_RCC_CR) & TQ6_RCC_CR_HSIRDY) == 0) {
    }
    TQ6_REG32(TQ6_RCC_CFGR) &= ~TQ6_RCC_CFGR_SW_MASK;
    while ((TQ6_REG32(TQ6_RCC_CFGR) & TQ6_RCC_CFGR_SWS_MASK) != 0) {
    }
    TQ6_REG32(TQ6_RCC_CR) &= ~TQ6_RCC_CR_PLLON;
    while ((TQ6_REG32(TQ6_RCC_CR) & TQ6_RCC_CR_PLLRDY) != 0) {
    }

    TQ6_REG32(TQ6_RCC_APB1ENR) |= TQ6_RCC_APB1ENR_PWREN;
    (void)TQ6_REG32(TQ6_RCC_APB1ENR);
    TQ6_REG32(TQ6_PWR_CR1) = (TQ6_REG32(TQ6_PWR_CR1) & ~TQ6_PWR_CR1_VOS_MASK) | ((uint32_t)TQ6_PWR_VOS << TQ6_PWR_CR1_VOS_SHIFT);
#if TQ6_LSE_ON
    /* LSE lies in the backup domain, which takes writes only while DBP is set. */
    TQ6_REG32(TQ6_PWR_CR1) |= TQ6_PWR_CR1_DBP;
    TQ6_REG32(TQ6_RCC_BDCR) |= TQ6_RCC_BDCR_LSEON;
    while ((TQ6_REG32(TQ6_RCC_BDCR) & TQ6_RCC_BDCR_LSERDY) == 0) {
    }
#endif

    if ((TQ6_RCC_CR_VALUE & TQ6_RCC_CR_HSEON) != 0) {
        TQ6_REG32(TQ6_RCC_CR) = (TQ6_REG32(TQ6_RCC_CR) & ~TQ6_RCC_CR_HSEBYP) | (TQ6_RCC_CR_VALUE & TQ6_RCC_CR_HSEBYP);
        TQ6_REG32(TQ6_RCC_CR) |= TQ6_RCC_CR_HSEON;
        while ((TQ6_REG32(TQ6_RCC_CR) & TQ6_RCC_CR_HSERDY) == 0) {
        }
    }
    if ((TQ6_RCC_CR_VALUE & TQ6_RCC_CR_PLLON) != 0) {
        TQ6_REG32(TQ6_RCC_PLLCFGR) = TQ6_RCC_PLLCFGR_VALUE;
        TQ6_REG32(TQ6_RCC_CR) |= TQ6_RCC_CR_PLLON;
        while ((TQ6_REG32(TQ6_RCC_CR) & TQ6_RCC_CR_PLLRDY) == 0) {
        }
    }
#if TQ6_PWR_OVERDRIVE
    TQ6_REG32(TQ6_PWR_CR1) |= TQ6_PWR_CR1_ODEN;
    while ((TQ6_REG32(TQ6_PWR_CSR1) & TQ6_PWR_CSR1_ODRDY) == 0) {
    }
    TQ6_REG32(TQ6_PWR_CR1) |= TQ6_PWR_CR1_ODSWEN;
    while ((TQ6_REG32(TQ6_PWR_CSR1) & TQ6_PWR_CSR1_ODSWRDY) == 0) {
    }
#endif

    /* The wait states must cover the new clock before it runs. */
    TQ6_REG32(TQ6_FLASH_ACR) = TQ6_FLASH_ACR_VALUE;
    while ((TQ6_REG32(TQ6_FLASH_ACR) & TQ6_FLASH_ACR_LATENCY_MASK) != TQ6_FLASH_LATENCY) {
    }
    TQ6_REG32(TQ6_RCC_CFGR) = (TQ6_REG32(TQ6_RCC_CFGR) & TQ6_RCC_CFGR_SW_MASK) | (TQ6_RCC_CFGR_VALUE & ~TQ6_RCC_CFGR_SW_MASK);
    TQ6_REG32(TQ6_RCC_CFGR) = (TQ6_REG32(TQ6_RCC_CFGR) & ~TQ6_RCC_CFGR_SW_MASK) | (TQ6_RCC_CFGR_VALUE & TQ6_RCC_CFGR_SW_MASK);
    while (((TQ6_REG32(TQ6_RCC_CFGR) & TQ6_RCC_CFGR_SWS_MASK) >> TQ6_RCC_CFGR_SWS_SHIFT) != (TQ6_RCC_CFGR_VALUE & TQ6_RCC_CFGR_SW_MASK)) {
    }
}

void tq6_gpio_init(void)
{
    uint32_t port;

    for (port = 0; port < TQ6_GPIO_PORT_COUNT; ++port) {
        TQ6_REG32(TQ6_RCC_AHB1ENR) |= TQ6_RCC_AHB1ENR_GPIOAEN << port;
    }
    (void)TQ6_REG32(TQ6_RCC_AHB1ENR);
    for (port = 0; port < TQ6_GPIO_PORT_COUNT; ++port) {
        const struct tq6_gpio_image *image = &tq6_gpio_image[port];
        uint32_t base = TQ6_GPIO_BASE(port);

        /* Output levels and alternate functions first, so that a pin becomes an output or an
           alternate function only once what it drives is set. */
        TQ6_REG32(base + TQ6_GPIO_ODR) = image->odr;
        TQ6_REG32(base + TQ6_GPIO_AFRL) = image->afrl;
        TQ6_REG32(base + TQ6_GPIO_AFRH) = image->afrh;
        TQ6_REG32(base + TQ6_GPIO_OTYPER) = image->otyper;
        TQ6_REG32(base + TQ6_GPIO_OSPEEDR) = image->ospeedr;
        TQ6_REG32(base + TQ6_GPIO_PUPDR) = image->pupdr;
        TQ6_REG32(base + TQ6_GPIO_MODER) = image->moder;
    }
}

/* Weak, so that a kernel that sets the CPU up itself replaces it. */
void __attribute__((weak)) tq6_cpu_init(void)
{
    tq6_core_init();
    tq6_clock_init();
    tq6_gpio_init();
}]])
w.save()
