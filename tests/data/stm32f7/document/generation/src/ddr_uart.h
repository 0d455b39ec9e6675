/* ddr_uart.h: copied by generation unchanged. */
