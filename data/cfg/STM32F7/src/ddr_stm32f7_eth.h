/*
 * Configuration types of the STM32F7 Ethernet MAC driver. The generated ddr_stm32f7_eth_cfg.c fills
 * them: the channel settings, the register values they imply, and the DMA descriptor rings with their
 * frame buffers.
 */
#ifndef DDR_STM32F7_ETH_H
#define DDR_STM32F7_ETH_H

#include <stdint.h>

/* Frame buffer size: a full Ethernet frame with VLAN tag, rounded up to whole 32-byte lines */
#define DDR_STM32F7_ETH_BUFFER_SIZE 1536u

/* PHY modes */
#define DDR_STM32F7_ETH_PHY_AUTONEGOTIATION 0u
#define DDR_STM32F7_ETH_PHY_100_FULL 1u
#define DDR_STM32F7_ETH_PHY_100_HALF 2u
#define DDR_STM32F7_ETH_PHY_10_FULL 3u
#define DDR_STM32F7_ETH_PHY_10_HALF 4u

/* Reference clock of the PHY */
#define DDR_STM32F7_ETH_CLOCK_EXTERNAL 0u
#define DDR_STM32F7_ETH_CLOCK_MCO1 1u
#define DDR_STM32F7_ETH_CLOCK_MCO2 2u

/* Enhanced DMA descriptor of the MAC (32 bytes) */
struct ddr_stm32f7_eth_desc {
    volatile uint32_t status;
    volatile uint32_t control;
    volatile uint32_t buffer1;
    volatile uint32_t buffer2;
    volatile uint32_t extended_status;
    volatile uint32_t reserved;
    volatile uint32_t timestamp_low;
    volatile uint32_t timestamp_high;
};

typedef uint8_t ddr_stm32f7_eth_buffer_t[DDR_STM32F7_ETH_BUFFER_SIZE];

struct ddr_stm32f7_eth_cfg {
    const char* name; /* channel name, Ethernet0 */
    uint32_t base; /* MAC register base address */
    uint8_t irq; /* NVIC interrupt number */
    uint8_t priority; /* NVIC priority byte */
    uint8_t phy_address; /* MDIO address of the PHY */
    uint8_t rmii; /* 1: RMII, 0: MII */
    uint8_t phy_mode; /* DDR_STM32F7_ETH_PHY_... */
    uint8_t filter_mode; /* 0 unicast and broadcast, 1 hashed multicast, 2 all multicast, 3 all */
    uint8_t checksum; /* 0 none, 1 IP header, 2 and payload, 3 and pseudo-header */
    uint8_t clock_source; /* DDR_STM32F7_ETH_CLOCK_... */
    uint32_t maccr; /* MACCR bits: speed and duplex of a fixed PHY mode, checksum offload */
    uint32_t macffr; /* MACFFR: the frame filter */
    uint32_t tdes0_cic; /* checksum insertion control of every transmit descriptor */
    uint32_t rcc_cfgr_mco_mask; /* RCC_CFGR bits of the MCO output that clocks the PHY */
    uint32_t rcc_cfgr_mco; /* their values */
    uint32_t mco_hz; /* frequency of that output; 0 for an external clock */
    uint16_t tx_count;
    uint16_t rx_count;
    struct ddr_stm32f7_eth_desc* tx_desc;
    struct ddr_stm32f7_eth_desc* rx_desc;
    ddr_stm32f7_eth_buffer_t* tx_buffers;
    ddr_stm32f7_eth_buffer_t* rx_buffers;
};

extern const struct ddr_stm32f7_eth_cfg _ddr_stm32f7_eth_cfg;

#endif /* DDR_STM32F7_ETH_H */
