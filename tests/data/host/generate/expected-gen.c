/* gen.c */
#define UNANSWERED_INTEGER 0
#define UNANSWERED_TEXT_IS_NIL true
/* The mask keeps the upper 16 bits of a 32-bit value. */
#define MASK 0xFFFF0000
#define OUTPUT_IS_FILE true
