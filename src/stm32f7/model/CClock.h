// CClock: the clock tree of the chip, its settings and the frequencies derived from them (in Hz).
#pragma once

#include <boost/property_tree/ptree_fwd.hpp>

#include <cstdint>

class CClock {
public:
    CClock() = default; // in the Reset state

    // Every setting to its reset value and the derived frequencies to 0.
    void Reset();
    // Reads the settings of a Clock element; an absent or unreadable one takes its read default.
    void Load(const boost::property_tree::ptree& element);
    // Appends a Clock element with the settings to the CPU element; HSI and the derived frequencies
    // are not stored.
    void Save(boost::property_tree::ptree& cpu) const;
    // Recomputes the derived frequencies from the settings; a quotient by a divisor of 0 is 0.
    void Calculate();

    std::uint64_t hse = 26000000;
    std::uint64_t hsi = 16000000;
    std::int32_t hsebyp = 0;
    std::int32_t pllsrc = 0; // 0 HSI, 1 HSE
    std::int32_t pllm = 16;
    std::int32_t plln = 192;
    std::int32_t pllp = 2;
    std::int32_t pllq = 4;
    std::int32_t pllon = 0;
    std::int32_t sw = 0; // 0 HSI, 1 HSE, 2 PLL
    std::int32_t hpre = 1; // the divisors themselves, not register codes
    std::int32_t ppre1 = 1;
    std::int32_t ppre2 = 1;
    std::int32_t voltage = 0;

    std::uint64_t pllInput = 0;
    std::uint64_t vco = 0;
    std::uint64_t pllOutput = 0;
    std::uint64_t sysclk = 0;
    std::uint64_t hclk = 0;
    std::uint64_t pclk1 = 0;
    std::uint64_t pclk2 = 0;
    std::uint64_t pll48ck = 0;
};

// The quotient of a frequency by a divisor field, widened with its sign; 0 for a divisor of 0.
std::uint64_t DivideFrequency(std::uint64_t frequency, std::int32_t divisor);
