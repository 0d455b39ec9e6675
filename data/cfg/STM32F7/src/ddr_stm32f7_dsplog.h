/*
 * Configuration types of the STM32F7 dispatch-trace driver. The generated ddr_stm32f7_dsplog_cfg.c
 * fills them: the timer that stamps the records, the recording mode, and the record buffer.
 */
#ifndef DDR_STM32F7_DSPLOG_H
#define DDR_STM32F7_DSPLOG_H

#include <stdint.h>

/* Recording modes */
#define DDR_STM32F7_DSPLOG_RING 1u /* the oldest records are overwritten */
#define DDR_STM32F7_DSPLOG_STOP 2u /* recording stops when the buffer is full */

/* One record: a buffer unit of 16 bytes */
struct ddr_stm32f7_dsplog_record {
    uint32_t time; /* timer count when the dispatch happened */
    uint32_t from; /* the task or handler that ran before */
    uint32_t to; /* the one that runs after */
    uint32_t info;
};

struct ddr_stm32f7_dsplog_cfg {
    uint8_t timer; /* number n of TIMn */
    uint8_t irq; /* NVIC interrupt number of the timer */
    uint8_t mode; /* DDR_STM32F7_DSPLOG_RING or _STOP */
    uint8_t start; /* 1: recording starts at initialisation */
    uint32_t timer_base; /* register base address of the timer */
    uint32_t timer_hz; /* its input clock */
    uint32_t count; /* records in the buffer */
    struct ddr_stm32f7_dsplog_record* buffer;
};

/* Resolution of the record times */
#define DDR_STM32F7_DSPLOG_TICK_HZ 1000000u

extern const struct ddr_stm32f7_dsplog_cfg _ddr_stm32f7_dsplog_cfg;

/* Starts the timer; records from then on when the configuration says so. */
void _ddr_stm32f7_dsplog_init(void);
/* Starts and stops recording; the records held stay. */
void _ddr_stm32f7_dsplog_start(void);
void _ddr_stm32f7_dsplog_stop(void);
/* Called by the kernel at each dispatch, with interrupts masked. */
void _ddr_stm32f7_dsplog_dispatch(uint32_t from, uint32_t to, uint32_t info);
/* Records held, and the one at a position counted from the oldest (null beyond the last). */
uint32_t _ddr_stm32f7_dsplog_count(void);
const struct ddr_stm32f7_dsplog_record* _ddr_stm32f7_dsplog_get(uint32_t position);
/* Time now, in DDR_STM32F7_DSPLOG_TICK_HZ ticks since _ddr_stm32f7_dsplog_init. */
uint32_t _ddr_stm32f7_dsplog_time(void);

#endif /* DDR_STM32F7_DSPLOG_H */
