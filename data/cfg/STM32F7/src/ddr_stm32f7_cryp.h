/*
 * Configuration types of the STM32F7 CRYP (AES/DES/TDES) driver, filled by the generated
 * ddr_stm32f7_cryp_cfg.c.
 */
#ifndef DDR_STM32F7_CRYP_H
#define DDR_STM32F7_CRYP_H

#include <stdint.h>

struct ddr_stm32f7_cryp_cfg {
    uint32_t base; /* register base address */
    uint8_t irq; /* NVIC interrupt number */
    uint8_t priority; /* NVIC priority byte */
    int dtqid; /* kernel data queue through which the ISR reports finished blocks */
};

extern const struct ddr_stm32f7_cryp_cfg _ddr_stm32f7_cryp_cfg;

#endif /* DDR_STM32F7_CRYP_H */
