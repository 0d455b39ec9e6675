#include "stm32f7/document/Validation.h"

#include "stm32f7/description/CStm32HighMcuSettings.h"
#include "stm32f7/description/Frequency.h"
#include "stm32f7/model/CStm32HighMcuConfigs.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

constexpr UINT kLevelOutOfRange = 114;
constexpr UINT kEmptyDeviceId = 115;
constexpr UINT kFlowLevelsNotFalling = 116;
constexpr UINT kLevelAboveKernel = 117;
constexpr UINT kSysclkTooHigh = 123;
constexpr UINT kHclkTooHigh = 124;
constexpr UINT kPclk1TooHigh = 125;
constexpr UINT kPclk2TooHigh = 126;
constexpr UINT kPllInputOutOfRange = 127;
constexpr UINT kPllOutputOutOfRange = 128;
constexpr UINT kPll48ckTooHigh = 129;
constexpr UINT kPllNotEnabled = 130;
constexpr UINT kEthernetHclkTooLow = 131;
constexpr UINT kMco1TooHigh = 132;
constexpr UINT kMco2TooHigh = 135;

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
        return kLevelOutOfRange;
    if (level <= kernelMaskLevel)
        return kLevelAboveKernel;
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
        messages.push_back(UartPrefix(index) + text(kEmptyDeviceId));
    const auto notFalling = [](const CUart& uart) { return uart.rxbufsz <= uart.xoff || uart.xoff <= uart.xon; };
    if (FirstUsed(configs.uarts, notFalling, index))
        messages.push_back(UartPrefix(index) + text(kFlowLevelsNotFalling));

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
        { "CFG_STM32F_CLOCK_SYSCLK", &CClock::sysclk, kSysclkTooHigh },
        { "CFG_STM32F_CLOCK_HCLK", &CClock::hclk, kHclkTooHigh },
        { "CFG_STM32F_CLOCK_PCLK1", &CClock::pclk1, kPclk1TooHigh },
        { "CFG_STM32F_CLOCK_PCLK2", &CClock::pclk2, kPclk2TooHigh },
    };
    for (const ClockLimit& limit : kBusLimits)
        checkUpper(limit);
    if (clock.pllon == 1) {
        checkBoth({ "CFG_STM32F_CLOCK_PLLIN", &CClock::pllInput, kPllInputOutOfRange });
        checkBoth({ "CFG_STM32F_CLOCK_PLLOUT", &CClock::pllOutput, kPllOutputOutOfRange });
        checkUpper({ "CFG_STM32F_CLOCK_PLL48CK", &CClock::pll48ck, kPll48ckTooHigh });
    }
    if (clock.sw == kSystemClockPll && clock.pllon == 0)
        messages.push_back(text(kPllNotEnabled));

    if (configs.ethernets.empty() || !configs.ethernets.front().use)
        return;
    const CEthernet& first = configs.ethernets.front();
    if (clock.hclk < kEthernetMinimumHclk)
        messages.push_back(text(kEthernetHclkTooLow));
    if (first.clksrc == kClockSourceMco1 && first.mco1Output > kMcoMaximum)
        messages.push_back(text(kMco1TooHigh));
    if (first.clksrc == kClockSourceMco2 && first.mco2Output > kMcoMaximum)
        messages.push_back(text(kMco2TooHigh));
}
