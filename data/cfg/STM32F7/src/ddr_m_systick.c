/*
 * SysTick driver: the kernel tick of a Cortex-M7.
 *
 * _ddr_m_systick_init starts the timer from the generated configuration (_ddr_m_systick_cfg), and
 * _ddr_m_systick, the ISR that the configuration registers for the SysTick exception, counts the
 * ticks and passes each on to the kernel through _ddr_m_systick_tick. That hook is weak here, so a
 * program without the kernel still links; the kernel defines it to advance its time.
 */
#include <stdint.h>

#include "tq6_cpu_cfg.h"
#include "tq6_stm32f7.h"

void _ddr_m_systick_init(void);
void _ddr_m_systick(intptr_t exinf);
void _ddr_m_systick_tick(intptr_t exinf);
uint32_t _ddr_m_systick_count(void);

static volatile uint32_t tick_count;

void __attribute__((weak)) _ddr_m_systick_tick(intptr_t exinf) { (void)exinf; }

void _ddr_m_systick_init(void)
{
    TQ6_REG32(TQ6_SYSTICK_CTRL) = 0;
    tick_count = 0;
    TQ6_REG8(TQ6_SCB_SHPR(TQ6_INTNO_SYSTICK)) = _ddr_m_systick_cfg.priority;
    TQ6_REG32(TQ6_SYSTICK_LOAD) = _ddr_m_systick_cfg.reload & TQ6_SYSTICK_LOAD_MAX;
    TQ6_REG32(TQ6_SYSTICK_VAL) = 0;
    TQ6_REG32(TQ6_SYSTICK_CTRL) = TQ6_SYSTICK_CTRL_CLKSOURCE | TQ6_SYSTICK_CTRL_TICKINT | TQ6_SYSTICK_CTRL_ENABLE;
}

void _ddr_m_systick(intptr_t exinf)
{
    tick_count = tick_count + 1;
    _ddr_m_systick_tick(exinf);
}

/* Ticks since _ddr_m_systick_init; wraps after 2^32. */
uint32_t _ddr_m_systick_count(void) { return tick_count; }
