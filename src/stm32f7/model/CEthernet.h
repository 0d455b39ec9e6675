// CEthernet: the settings of one Ethernet channel and the frequencies of the two MCO outputs that
// can clock its PHY.
#pragma once

#include <boost/property_tree/ptree_fwd.hpp>

#include <cstdint>
#include <string>

class CClock;

class CEtherSettings;

class CEthernet {
public:
    CEthernet() = default; // in the Reset state

    // The channel's defaults from the Ethernet description: a reset record named
    // "Ethernet<index>", with the initial states of the controls of the channel's category.
    static CEthernet LoadDefaults(const CEtherSettings& etherDescription, int index);

    // The frequency that an MCO1 source code selects: 0 HSI, 1 LSE, 2 HSE, 3 the PLL output; 0 for
    // any other code. The record takes HSI from the clock record, the Ethernet page from the chip
    // description.
    static std::uint64_t Mco1SourceFrequency(
        std::int32_t source, std::uint64_t hsi, std::uint64_t lse, const CClock& clock);
    // The frequency that an MCO2 source code selects: 0 SYSCLK, 2 HSE, 3 the PLL output; 0 for 1 (the
    // PLLI2S clock, which has no frequency here) and any other code.
    static std::uint64_t Mco2SourceFrequency(std::int32_t source, const CClock& clock);

    void Reset();
    // Recomputes both MCO outputs from the clock tree and the LSE frequency, each its source's
    // frequency by its prescaler field (DivideFrequency: 0 for a prescaler of 0).
    void CalculateMcoOutputs(const CClock& clock, std::uint64_t lse);
    // Reads the name, the use flag and the channel settings of an Ethernet element; an absent or
    // unreadable item takes its read default.
    void Load(const boost::property_tree::ptree& element);
    // Writes the name, the use flag and the channel settings into the Ethernet element, which the
    // caller has created; the MCO outputs are not stored.
    void Save(boost::property_tree::ptree& element) const;

    bool use = false;
    std::string name;
    std::int32_t intlvl = 240;
    std::int32_t phyid = 1;
    std::int32_t mii = 1;
    std::int32_t clksrc = 1; // 1 the MCO1 output, 2 the MCO2 output
    std::int32_t mco1src = 0; // 0 HSI, 1 LSE, 2 HSE, 3 PLL
    std::int32_t mco1pre = 1; // the divisor itself
    std::uint64_t mco1Output = 0;
    std::int32_t mco2src = 0; // 0 SYSCLK, 2 HSE, 3 PLL
    std::int32_t mco2pre = 1;
    std::uint64_t mco2Output = 0;
    std::int32_t phymode = 0;
    std::int32_t filtermode = 0;
    std::int32_t checksum = 3;
    std::int32_t txbuffer = 2;
    std::int32_t rxbuffer = 4;
};
