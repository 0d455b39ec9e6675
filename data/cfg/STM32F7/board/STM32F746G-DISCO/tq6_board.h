/*
 * Board header of the STM32F746G-DISCO (STM32F746NG): its oscillator, console, LED, button and PHY.
 * Ports are numbered from 0 for GPIOA; pins 0-15.
 */
#ifndef TQ6_BOARD_H
#define TQ6_BOARD_H

#define TQ6_BOARD_NAME "STM32F746G-DISCO"

/* 25 MHz crystal on HSE: the configuration's default clock tree fits it as it is */
#define TQ6_BOARD_HSE_HZ 25000000u
#define TQ6_BOARD_HSE_BYPASS 0

/* Console: USART1 through the debugger's virtual COM port, TX PA9, RX PB7, alternate function 7 */
#define TQ6_BOARD_CONSOLE_CHANNEL 1
#define TQ6_BOARD_CONSOLE_TX_PORT 0
#define TQ6_BOARD_CONSOLE_TX_PIN 9
#define TQ6_BOARD_CONSOLE_RX_PORT 1
#define TQ6_BOARD_CONSOLE_RX_PIN 7
#define TQ6_BOARD_CONSOLE_AF 7

/* User LED LD1 (green) on PI1, lit by a high level; user button B1 on PI11, high when pressed */
#define TQ6_BOARD_LED_COUNT 1
#define TQ6_BOARD_LED1_PORT 8
#define TQ6_BOARD_LED1_PIN 1
#define TQ6_BOARD_BUTTON_PORT 8
#define TQ6_BOARD_BUTTON_PIN 11

/* Ethernet PHY on RMII at MDIO address 0, clocked by the PHY's own 50 MHz reference */
#define TQ6_BOARD_ETH_RMII 1
#define TQ6_BOARD_ETH_PHY_ADDRESS 0

#endif /* TQ6_BOARD_H */
