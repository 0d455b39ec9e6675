/* other.h: copied by generation unchanged. */
