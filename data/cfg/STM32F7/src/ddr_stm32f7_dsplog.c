/*
 * Dispatch trace of the STM32F7: records each dispatch of the kernel, stamped by a free-running
 * timer of 1 MHz. TIM2 and TIM5 count 32 bits; the 16-bit timers extend their count in the update
 * interrupt, which the configuration registers as a non-kernel ISR (_ddr_stm32f7_dsplog_tim<n>_isr).
 */
#include <stddef.h>
#include <stdint.h>

#include "ddr_stm32f7_dsplog.h"
#include "tq6_stm32f7.h"

void _ddr_stm32f7_dsplog_tim2_isr(intptr_t exinf);
void _ddr_stm32f7_dsplog_tim3_isr(intptr_t exinf);
void _ddr_stm32f7_dsplog_tim4_isr(intptr_t exinf);
void _ddr_stm32f7_dsplog_tim5_isr(intptr_t exinf);
void _ddr_stm32f7_dsplog_tim7_isr(intptr_t exinf);

static volatile uint32_t overflows;
static uint32_t next; /* position of the next record in the buffer */
static uint32_t held; /* records held, at most the buffer's count */
static volatile uint8_t recording;

static int wide_timer(void) { return _ddr_stm32f7_dsplog_cfg.timer == 2 || _ddr_stm32f7_dsplog_cfg.timer == 5; }

void _ddr_stm32f7_dsplog_init(void)
{
    const struct ddr_stm32f7_dsplog_cfg* cfg = &_ddr_stm32f7_dsplog_cfg;
    uint32_t base = cfg->timer_base;
    uint32_t irq = cfg->irq;

    recording = 0;
    next = 0;
    held = 0;
    overflows = 0;
    TQ6_REG32(TQ6_RCC_APB1ENR) |= TQ6_RCC_APB1ENR_TIM2EN << (cfg->timer - 2u);
    (void)TQ6_REG32(TQ6_RCC_APB1ENR);
    TQ6_REG32(base + TQ6_TIM_CR1) = 0;
    TQ6_REG32(base + TQ6_TIM_PSC)
        = cfg->timer_hz > DDR_STM32F7_DSPLOG_TICK_HZ ? cfg->timer_hz / DDR_STM32F7_DSPLOG_TICK_HZ - 1u : 0u;
    TQ6_REG32(base + TQ6_TIM_ARR) = wide_timer() ? 0xFFFFFFFFu : 0xFFFFu;
    TQ6_REG32(base + TQ6_TIM_EGR) = TQ6_TIM_EGR_UG; /* loads the prescaler */
    TQ6_REG32(base + TQ6_TIM_SR) = 0;
    if (!wide_timer()) {
        TQ6_REG32(base + TQ6_TIM_DIER) = TQ6_TIM_DIER_UIE;
        TQ6_REG32(TQ6_NVIC_ISER(irq / 32u)) = 1u << (irq % 32u);
    }
    TQ6_REG32(base + TQ6_TIM_CR1) = TQ6_TIM_CR1_CEN;
    recording = cfg->start;
}

void _ddr_stm32f7_dsplog_start(void) { recording = 1; }

void _ddr_stm32f7_dsplog_stop(void) { recording = 0; }

uint32_t _ddr_stm32f7_dsplog_time(void)
{
    uint32_t base = _ddr_stm32f7_dsplog_cfg.timer_base;
    uint32_t high;
    uint32_t low;

    if (wide_timer()) {
        return TQ6_REG32(base + TQ6_TIM_CNT);
    }
    do {
        high = overflows;
        low = TQ6_REG32(base + TQ6_TIM_CNT) & 0xFFFFu;
    } while (high != overflows);
    /* An overflow the update interrupt has not counted yet: masked, or just raised. */
    if ((TQ6_REG32(base + TQ6_TIM_SR) & TQ6_TIM_SR_UIF) != 0 && low < 0x8000u) {
        ++high;
    }
    return (high << 16) | low;
}

void _ddr_stm32f7_dsplog_dispatch(uint32_t from, uint32_t to, uint32_t info)
{
    const struct ddr_stm32f7_dsplog_cfg* cfg = &_ddr_stm32f7_dsplog_cfg;
    struct ddr_stm32f7_dsplog_record* record;

    if (!recording) {
        return;
    }
    if (held == cfg->count && cfg->mode == DDR_STM32F7_DSPLOG_STOP) {
        recording = 0;
        return;
    }
    record = &cfg->buffer[next];
    record->time = _ddr_stm32f7_dsplog_time();
    record->from = from;
    record->to = to;
    record->info = info;
    next = next + 1 == cfg->count ? 0 : next + 1;
    if (held < cfg->count) {
        ++held;
    }
}

uint32_t _ddr_stm32f7_dsplog_count(void) { return held; }

const struct ddr_stm32f7_dsplog_record* _ddr_stm32f7_dsplog_get(uint32_t position)
{
    const struct ddr_stm32f7_dsplog_cfg* cfg = &_ddr_stm32f7_dsplog_cfg;
    uint32_t oldest = held == cfg->count ? next : 0;

    if (position >= held) {
        return NULL;
    }
    return &cfg->buffer[(oldest + position) % cfg->count];
}

/* The update interrupt of a 16-bit timer: one more overflow of its count. */
static void count_overflow(intptr_t exinf)
{
    uint32_t base = _ddr_stm32f7_dsplog_cfg.timer_base;

    (void)exinf;
    if ((TQ6_REG32(base + TQ6_TIM_SR) & TQ6_TIM_SR_UIF) != 0) {
        TQ6_REG32(base + TQ6_TIM_SR) = ~TQ6_TIM_SR_UIF;
        overflows = overflows + 1;
    }
}

void _ddr_stm32f7_dsplog_tim2_isr(intptr_t exinf) { count_overflow(exinf); }

void _ddr_stm32f7_dsplog_tim3_isr(intptr_t exinf) { count_overflow(exinf); }

void _ddr_stm32f7_dsplog_tim4_isr(intptr_t exinf) { count_overflow(exinf); }

void _ddr_stm32f7_dsplog_tim5_isr(intptr_t exinf) { count_overflow(exinf); }

void _ddr_stm32f7_dsplog_tim7_isr(intptr_t exinf) { count_overflow(exinf); }
