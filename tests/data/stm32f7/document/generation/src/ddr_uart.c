/* ddr_uart.c: copied by generation unchanged. */
