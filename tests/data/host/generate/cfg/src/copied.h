/* copied.h: copied by generation unchanged. */
