/* ddr_dsplog.c: copied by generation unchanged. */
