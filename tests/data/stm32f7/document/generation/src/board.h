/* board.h: copied by generation unchanged. */
