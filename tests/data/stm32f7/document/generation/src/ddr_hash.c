/* ddr_hash.c: copied by generation unchanged. */
