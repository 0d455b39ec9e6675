/*
 * Board header of the STM32746G-EVAL (STM32F746NG): its oscillator and console.
 * Ports are numbered from 0 for GPIOA; pins 0-15.
 */
#ifndef TQ6_BOARD_H
#define TQ6_BOARD_H

#define TQ6_BOARD_NAME "STM32746G-EVAL"

/* 25 MHz crystal on HSE: the configuration's default clock tree fits it as it is */
#define TQ6_BOARD_HSE_HZ 25000000u
#define TQ6_BOARD_HSE_BYPASS 0

/* Console: USART1 on the RS-232 connector, TX PA9, RX PA10, alternate function 7 */
#define TQ6_BOARD_CONSOLE_CHANNEL 1
#define TQ6_BOARD_CONSOLE_TX_PORT 0
#define TQ6_BOARD_CONSOLE_TX_PIN 9
#define TQ6_BOARD_CONSOLE_RX_PORT 0
#define TQ6_BOARD_CONSOLE_RX_PIN 10
#define TQ6_BOARD_CONSOLE_AF 7

#endif /* TQ6_BOARD_H */
