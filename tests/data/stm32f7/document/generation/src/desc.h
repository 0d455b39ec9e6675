/* desc.h: copied by generation unchanged. */
