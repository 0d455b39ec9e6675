/*
 * Configuration types of the STM32F7 USART driver. The generated ddr_stm32f7_uart_cfg.c fills them:
 * one entry per used channel, in channel order, then an entry with channel 0 that ends the table.
 */
#ifndef DDR_STM32F7_UART_H
#define DDR_STM32F7_UART_H

#include <stdint.h>

/* Kernel clock of a channel (RCC DCKCFGR2 USARTxSEL) */
#define DDR_STM32F7_UART_CLOCK_APB 0u
#define DDR_STM32F7_UART_CLOCK_SYSCLK 1u
#define DDR_STM32F7_UART_CLOCK_HSI 2u
#define DDR_STM32F7_UART_CLOCK_LSE 3u

struct ddr_stm32f7_uart_cfg {
    const char* devid; /* device id under which applications find the channel */
    uint8_t channel; /* 1 for USART1 to 8 for UART8; 0 ends the table */
    uint8_t irq; /* NVIC interrupt number */
    uint8_t priority; /* NVIC priority byte */
    uint8_t clock_select; /* DDR_STM32F7_UART_CLOCK_... */
    uint32_t base; /* register base address */
    uint32_t clock_hz; /* frequency of the selected kernel clock */
    uint8_t* tx_buffer;
    uint8_t* rx_buffer;
    uint16_t tx_size;
    uint16_t rx_size;
    uint16_t xoff_level; /* receive fill level at which the sender is stopped */
    uint16_t xon_level; /* receive fill level at which it may send again */
    uint8_t hardflow; /* 1: RTS/CTS flow control */
    int tx_semid; /* kernel semaphore signalled when there is room to send */
    int rx_semid; /* kernel semaphore signalled when data has arrived */
};

extern const struct ddr_stm32f7_uart_cfg _ddr_stm32f7_uart_cfg[];
extern const unsigned int _ddr_stm32f7_uart_count;

#endif /* DDR_STM32F7_UART_H */
