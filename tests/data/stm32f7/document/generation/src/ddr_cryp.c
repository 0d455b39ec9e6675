/* ddr_cryp.c: copied by generation unchanged. */
