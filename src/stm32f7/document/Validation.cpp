#include "stm32f7/document/Validation.h"

#include "resources/ResourceIds.h"
#include "stm32f7/description/CStm32HighMcuSettings.h"
#include "stm32f7/description/Frequency.h"
#include "stm32f7/model/CStm32HighMcuConfigs.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

constexpr std::uint64_t kEthernetMinimumHclk = 25000000;
constexpr std::uint64_t kMcoMaximum = 100000000;
constexpr std::int32_t kClockSourceMco1 = 1;
constexpr std::int32_t kClockSourceMco2 = 2;
constexpr std::int32_t kSystemClockPll = 2;

std::string UartPrefix(std::size_t index)
{
    char prefix[32];
    std::snprintf(prefix, sizeof prefix, "USART%zu : ", index + 1);
    return prefix;
}

std::string EthernetPrefix(std::size_t index)
{
    char prefix[32];
    std::snprintf(prefix, sizeof prefix, "Ethernet%zu : ", index);
    return prefix;
}

// The levels that the priority bits allow: the lowest and the highest non-zero level.
struct LevelRange {
    std::int32_t lower;
    std::int32_t upper;
};

LevelRange AllowedLevels(std::int32_t priorityBits)
{
    const std::int32_t bits = std::clamp(priorityBits, 0, 8); // more than 8 bits would shift past the byte
    return { 256 >> bits, (255 << (8 - bits)) & 0xFF };
}

// The message of a level that the priority bits or the kernel mask level do not allow.
template <typename Level> std::optional<UINT> LevelProblem(Level level, LevelRange range, Level kernelMaskLevel)
{
    if (level < static_cast<Level>(range.lower) || level > static_cast<Level>(range.upper))
        return IDS_LEVEL_OUT_OF_RANGE;
    if (level <= kernelMaskLevel)
        return IDS_LEVEL_ABOVE_KERNEL;
    return std::nullopt;
}

// The first used channel whose level is not allowed gives the one message of its list.
template <typename Channel>
void CheckChannelLevels(const std::vector<Channel>& channels, LevelRange range, std::int32_t kernelMaskLevel,
    std::string (*prefix)(std::size_t), std::vector<std::string>& messages, const ResourceText& text)
{
    for (std::size_t index = 0; index < channels.size(); ++index) {
        if (!channels[index].use)
            continue;
        if (const auto problem = LevelProblem(channels[index].intlvl, range, kernelMaskLevel)) {
            messages.push_back(prefix(index) + text(*problem));
            return;
        }
    }
}

template <typename Channel, typename Predicate>
const Channel* FirstUsed(const std::vector<Channel>& channels, Predicate predicate, std::size_t& index)
{
    for (index = 0; index < channels.size(); ++index)
        if (channels[index].use && predicate(channels[index]))
            return &channels[index];
    return nullptr;
}

struct ClockLimit {
    const char* range;
    std::uint64_t CClock::*frequency;
    UINT message;
};

} // namespace

std::string FormatBounds(const std::string& text, const std::vector<std::uint32_t>& numbers)
{
    static const std::string placeholder = "%lu";
    std::string result;
    std::size_t next = 0;
    std::size_t position = 0;
    for (std::size_t found; (found = text.find(placeholder, position)) != std::string::npos;) {
        result.append(text, position, found - position);
        if (next < numbers.size())
            result += std::to_string(numbers[next++]);
        else
            result += placeholder;
        position = found + placeholder.size();
    }
    result.append(text, position, std::string::npos);
    return result;
}

std::vector<std::string> ValidateConfiguration(const CStm32HighMcuSettings& description, CStm32HighMcuConfigs& configs,
    std::int32_t kernelMaskLevel, const ResourceText& text)
{
    std::vector<std::string> messages;
    const LevelRange range = AllowedLevels(description.MakeDefaultCore().priorityBits);

    if (configs.core.systickUsed) {
        const auto level = static_cast<std::uint32_t>(configs.core.systickLevel);
        if (const auto problem = LevelProblem(level, range, static_cast<std::uint32_t>(kernelMaskLevel)))
            messages.push_back("Systick : " + text(*problem));
    }
    CheckChannelLevels(configs.uarts, range, kernelMaskLevel, UartPrefix, messages, text);
    CheckChannelLevels(configs.ethernets, range, kernelMaskLevel, EthernetPrefix, messages, text);

    std::size_t index = 0;
    if (FirstUsed(
            configs.uarts, [](const CUart& uart) { return uart.deviceId.empty(); }, index))
        messages.push_back(UartPrefix(index) + text(IDS_EMPTY_DEVICE_ID));
    const auto notFalling = [](const CUart& uart) { return uart.rxbufsz <= uart.xoff || uart.xoff <= uart.xon; };
    if (FirstUsed(configs.uarts, notFalling, index))
        messages.push_back(UartPrefix(index) + text(IDS_FLOW_LEVELS_NOT_FALLING));

    ValidateClockTree(description, configs, messages, text);
    return messages;
}

void ValidateClockTree(const CStm32HighMcuSettings& description, CStm32HighMcuConfigs& configs,
    std::vector<std::string>& messages, const ResourceText& text)
{
    const CClock& clock = configs.clock;
    const std::uint64_t lse = configs.LseFrequency();
    for (CEthernet& ethernet : configs.ethernets)
        if (ethernet.use)
            ethernet.CalculateMcoOutputs(clock, lse);

    const auto checkUpper = [&](const ClockLimit& limit) {
        std::int32_t lower = 0;
        std::int32_t upper = 0;
        if (description.GetClockRange(limit.range, lower, upper) && clock.*limit.frequency > SignWidened(upper))
            messages.push_back(FormatBounds(text(limit.message), { static_cast<std::uint32_t>(upper) }));
    };
    const auto checkBoth = [&](const ClockLimit& limit) {
        std::int32_t lower = 0;
        std::int32_t upper = 0;
        if (!description.GetClockRange(limit.range, lower, upper))
            return;
        const std::uint64_t frequency = clock.*limit.frequency;
        if (frequency < SignWidened(lower) || frequency > SignWidened(upper))
            messages.push_back(FormatBounds(
                text(limit.message), { static_cast<std::uint32_t>(lower), static_cast<std::uint32_t>(upper) }));
    };

    static const ClockLimit kBusLimits[] = {
        { "CFG_STM32F_CLOCK_SYSCLK", &CClock::sysclk, IDS_SYSCLK_TOO_HIGH },
        { "CFG_STM32F_CLOCK_HCLK", &CClock::hclk, IDS_HCLK_TOO_HIGH },
        { "CFG_STM32F_CLOCK_PCLK1", &CClock::pclk1, IDS_PCLK1_TOO_HIGH },
        { "CFG_STM32F_CLOCK_PCLK2", &CClock::pclk2, IDS_PCLK2_TOO_HIGH },
    };
    for (const ClockLimit& limit : kBusLimits)
        checkUpper(limit);
    if (clock.pllon == 1) {
        checkBoth({ "CFG_STM32F_CLOCK_PLLIN", &CClock::pllInput, IDS_PLL_INPUT_OUT_OF_RANGE });
        checkBoth({ "CFG_STM32F_CLOCK_PLLOUT", &CClock::pllOutput, IDS_PLL_OUTPUT_OUT_OF_RANGE });
        checkUpper({ "CFG_STM32F_CLOCK_PLL48CK", &CClock::pll48ck, IDS_PLL48CK_TOO_HIGH });
    }
    if (clock.sw == kSystemClockPll && clock.pllon == 0)
        messages.push_back(text(IDS_PLL_NOT_ENABLED));

    if (configs.ethernets.empty() || !configs.ethernets.front().use)
        return;
    const CEthernet& first = configs.ethernets.front();
    if (clock.hclk < kEthernetMinimumHclk)
        messages.push_back(text(IDS_ETHERNET_HCLK_TOO_LOW));
    if (first.clksrc == kClockSourceMco1 && first.mco1Output > kMcoMaximum)
        messages.push_back(text(IDS_MCO1_TOO_HIGH));
    if (first.clksrc == kClockSourceMco2 && first.mco2Output > kMcoMaximum)
        messages.push_back(text(IDS_MCO2_TOO_HIGH));
}
