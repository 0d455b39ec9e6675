/*
 * Configuration types of the STM32F7 HASH (MD5/SHA-1/SHA-224/SHA-256) driver, filled by the
 * generated ddr_stm32f7_hash_cfg.c.
 */
#ifndef DDR_STM32F7_HASH_H
#define DDR_STM32F7_HASH_H

#include <stdint.h>

struct ddr_stm32f7_hash_cfg {
    uint32_t base; /* register base address */
    uint8_t irq; /* NVIC interrupt number, shared with the RNG */
    uint8_t priority; /* NVIC priority byte */
    int flgid; /* kernel event flag that the ISR sets when a digest is ready */
    int mpfid; /* kernel fixed-size memory pool of the digest contexts */
};

extern const struct ddr_stm32f7_hash_cfg _ddr_stm32f7_hash_cfg;

#endif /* DDR_STM32F7_HASH_H */
