// The USART provider: the channels of the configuration and the USART driver of the description.
// The index is the channel, 0 for USART1.
#include "stm32f7/document/CStm32HighMcuDocument.h"

#include "stm32f7/document/ParamProvider.h"
#include "stm32f7/document/ParamTable.h"

#include <string_view>
#include <type_traits>

namespace {

struct UartSource {
    const CStm32HighMcuConfigs& configs;
    const CStm32HighMcuSettings& settings;
    std::int32_t index;

    // The channel of the index; null outside the list.
    const CUart* Channel() const
    {
        return index >= 0 && static_cast<std::size_t>(index) < configs.uarts.size()
            ? &configs.uarts[static_cast<std::size_t>(index)]
            : nullptr;
    }
};

using Answer = const ParamAnswer&;
using Source = const UartSource&;

template <typename Field, Field CUart::*Member> bool AnswerField(Source s, Answer a)
{
    const CUart* channel = s.Channel();
    if (!channel)
        return false;
    if constexpr (std::is_same_v<Field, bool>)
        return a.Flag(channel->*Member);
    else
        return a.Integer(channel->*Member);
}

// The ID of the channel's first semaphore of that name in the description; unanswered without one
// and for an index outside the channels.
bool AnswerSemaphoreId(Source s, Answer a, std::string_view name)
{
    if (!s.Channel())
        return false;
    for (const Kernel::Balvony::CKOVASemaphore& semaphore : s.settings.GetUartSemaphoreList(s.index)) {
        if (semaphore.name == name)
            return a.Text(semaphore.id.View());
    }
    return false;
}

const ParamRow<UartSource> kUartRows[] = {
    { "CFG_STM32F_UART_COUNT", "CFG_PERIPH_UART", [](Source s, Answer a) { return a.Count(s.configs.uarts.size()); } },
    { "CFG_STM32F_UART_USE", "CFG_PERIPH_UART_USE", AnswerField<bool, &CUart::use> },
    { "CFG_STM32F_UARTID", "CFG_PERIPH_UARTID",
        [](Source s, Answer a) { return s.Channel() && a.Text(s.Channel()->deviceId); } },
    { "CFG_STM32F_UART_INIT", nullptr,
        [](Source s, Answer a) { return a.Text(s.settings.GetUartCommonDriver().initFunction); } },
    { "CFG_STM32F_UART_INTLVL", nullptr, AnswerField<std::int32_t, &CUart::intlvl> },
    { "CFG_STM32F_UART_TXBUFSZ", nullptr, AnswerField<std::int32_t, &CUart::txbufsz> },
    { "CFG_STM32F_UART_RXBUFSZ", nullptr, AnswerField<std::int32_t, &CUart::rxbufsz> },
    { "CFG_STM32F_UART_XOFF", nullptr, AnswerField<std::int32_t, &CUart::xoff> },
    { "CFG_STM32F_UART_XON", nullptr, AnswerField<std::int32_t, &CUart::xon> },
    { "CFG_STM32F_UART_HARDFLOW", nullptr, AnswerField<bool, &CUart::hardflow> },
    { "CFG_STM32F_UART_TX_SEMID", nullptr, [](Source s, Answer a) { return AnswerSemaphoreId(s, a, "tx"); } },
    { "CFG_STM32F_UART_RX_SEMID", nullptr, [](Source s, Answer a) { return AnswerSemaphoreId(s, a, "rx"); } },
    { "CFG_STM32F7_UART_USARTSEL", nullptr, AnswerField<std::int32_t, &CUart::usartsel> },
};

} // namespace

const ParamProvider kUartParams { ParamRowNamesOf<kUartRows>, &CStm32HighMcuDocument::GetUartParam };

bool CStm32HighMcuDocument::GetUartParam(std::size_t row, std::int32_t index, const ParamAnswer& answer)
{
    return AnswerRow(kUartRows, row, UartSource { m_configs, m_settings, index }, answer);
}
