/* ddr_ether.c: copied by generation unchanged. */
