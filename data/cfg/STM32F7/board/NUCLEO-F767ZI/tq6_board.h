/*
 * Board header of the NUCLEO-F767ZI (STM32F767ZI): its oscillator, console, LEDs and button, and PHY.
 * Ports are numbered from 0 for GPIOA; pins 0-15.
 */
#ifndef TQ6_BOARD_H
#define TQ6_BOARD_H

#define TQ6_BOARD_NAME "NUCLEO-F767ZI"

/* HSE is the debugger's 8 MHz clock output, so it runs in bypass. The board's initial project takes
   SYSCLK 216 MHz from it: HSE 8000000, bypass, PLLM 4 (the 2 MHz PLL input that the reference manual
   recommends against jitter), PLLN 216, PLLP 2, and PLLQ 9 for the 48 MHz clock. */
#define TQ6_BOARD_HSE_HZ 8000000u
#define TQ6_BOARD_HSE_BYPASS 1

/* Console: USART3 through the debugger's virtual COM port, TX PD8, RX PD9, alternate function 7 */
#define TQ6_BOARD_CONSOLE_CHANNEL 3
#define TQ6_BOARD_CONSOLE_TX_PORT 3
#define TQ6_BOARD_CONSOLE_TX_PIN 8
#define TQ6_BOARD_CONSOLE_RX_PORT 3
#define TQ6_BOARD_CONSOLE_RX_PIN 9
#define TQ6_BOARD_CONSOLE_AF 7

/* User LEDs LD1 (green) PB0, LD2 (blue) PB7, LD3 (red) PB14, lit by a high level;
   user button B1 on PC13, high when pressed */
#define TQ6_BOARD_LED_COUNT 3
#define TQ6_BOARD_LED1_PORT 1
#define TQ6_BOARD_LED1_PIN 0
#define TQ6_BOARD_LED2_PORT 1
#define TQ6_BOARD_LED2_PIN 7
#define TQ6_BOARD_LED3_PORT 1
#define TQ6_BOARD_LED3_PIN 14
#define TQ6_BOARD_BUTTON_PORT 2
#define TQ6_BOARD_BUTTON_PIN 13

/* Ethernet PHY on RMII at MDIO address 0, clocked by the PHY's own 50 MHz reference */
#define TQ6_BOARD_ETH_RMII 1
#define TQ6_BOARD_ETH_PHY_ADDRESS 0

#endif /* TQ6_BOARD_H */
