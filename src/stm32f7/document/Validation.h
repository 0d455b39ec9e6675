// The checks of a configuration against the chip's limits: interrupt levels, the USART channels'
// device ids and flow-control levels, and the clock tree. Each check adds at most one message.
#pragma once

#include "platform/Types.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CStm32HighMcuConfigs;
class CStm32HighMcuSettings;

// The text of a string-table entry in the plug-in's current language.
using ResourceText = std::function<std::string(UINT id)>;

// The messages of every check in the order found; the kernel mask level is the host's answer to
// CFG_KNLMSKLVL (0 when it gave none). Recomputes the MCO outputs of the used Ethernet channels.
std::vector<std::string> ValidateConfiguration(const CStm32HighMcuSettings& description, CStm32HighMcuConfigs& configs,
    std::int32_t kernelMaskLevel, const ResourceText& text);

// Appends the messages of the clock checks; a limit whose Range the description lacks is not checked.
void ValidateClockTree(const CStm32HighMcuSettings& description, CStm32HighMcuConfigs& configs,
    std::vector<std::string>& messages, const ResourceText& text);

// The text with each "%lu" replaced, in order, by the next number in decimal; every other character,
// '%' included, stays as it is, so a translated text cannot make the formatting read past its values.
std::string FormatBounds(const std::string& text, const std::vector<std::uint32_t>& numbers);
