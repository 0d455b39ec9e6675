/* ddr_systick.c: copied by generation unchanged. */
