/* chip_own.h: copied by generation unchanged. */
