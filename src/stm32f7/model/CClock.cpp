#include "stm32f7/model/CClock.h"

#include "stm32f7/model/ProjectValue.h"

#include <boost/property_tree/ptree.hpp>

#include <string>

namespace {

// The settings after HSE, in the order they are written.
constexpr StoredInteger<CClock> kIntegerSettings[] = {
    { "CFG_STM32F_CLOCK_HSEBYP", &CClock::hsebyp, 0 },
    { "CFG_STM32F_CLOCK_PLLSRC", &CClock::pllsrc, 0 },
    { "CFG_STM32F_CLOCK_PLLM", &CClock::pllm, 16 },
    { "CFG_STM32F_CLOCK_PLLN", &CClock::plln, 192 },
    { "CFG_STM32F_CLOCK_PLLP", &CClock::pllp, 2 },
    { "CFG_STM32F_CLOCK_PLLQ", &CClock::pllq, 4 },
    { "CFG_STM32F_CLOCK_PLLON", &CClock::pllon, 0 },
    { "CFG_STM32F_CLOCK_SW", &CClock::sw, 0 },
    { "CFG_STM32F_CLOCK_HPRE", &CClock::hpre, 1 },
    { "CFG_STM32F_CLOCK_PPRE1", &CClock::ppre1, 1 },
    { "CFG_STM32F_CLOCK_PPRE2", &CClock::ppre2, 1 },
    { "CFG_STM32F_CLOCK_VOLTAGE", &CClock::voltage, 0 },
};

constexpr const char* kHse = "CFG_STM32F_CLOCK_HSE";
constexpr std::uint64_t kHseReadDefault = 26000000;

} // namespace

std::uint64_t DivideFrequency(std::uint64_t frequency, std::int32_t divisor)
{
    const auto wide = static_cast<std::uint64_t>(static_cast<std::int64_t>(divisor));
    return wide == 0 ? 0 : frequency / wide;
}

void CClock::Reset() { *this = CClock(); }

void CClock::Load(const boost::property_tree::ptree& element)
{
    hse = UInt64Or(ChildText(element, kHse), kHseReadDefault);
    LoadIntegers(element, kIntegerSettings, *this);
}

void CClock::Save(boost::property_tree::ptree& cpu) const
{
    boost::property_tree::ptree& element = AddChildElement(cpu, "Clock");
    AddChildText(element, kHse, std::to_string(hse));
    SaveIntegers(element, kIntegerSettings, *this);
}

void CClock::Calculate()
{
    if (pllsrc == 0)
        pllInput = DivideFrequency(hsi, pllm);
    else if (pllsrc == 1)
        pllInput = DivideFrequency(hse, pllm);
    vco = static_cast<std::uint64_t>(static_cast<std::int64_t>(plln)) * pllInput;
    pllOutput = DivideFrequency(vco, pllp);
    pll48ck = DivideFrequency(vco, pllq);
    if (sw == 0)
        sysclk = hsi;
    else if (sw == 1)
        sysclk = hse;
    else if (sw == 2)
        sysclk = pllOutput;
    hclk = DivideFrequency(sysclk, hpre);
    pclk1 = DivideFrequency(hclk, ppre1);
    pclk2 = DivideFrequency(hclk, ppre2);
}
