#include "stm32f7/model/CUart.h"

#include "stm32f7/model/ProjectValue.h"

#include <boost/property_tree/ptree.hpp>

namespace {

constexpr const char* kDeviceId = "CFG_STM32F_UARTID";
constexpr const char* kHardflow = "CFG_STM32F_UART_HARDFLOW";
constexpr const char* kUsartsel = "CFG_STM32F7_UART_USARTSEL";

constexpr StoredInteger<CUart> kLevels[] = {
    { "CFG_STM32F_UART_INTLVL", &CUart::intlvl, 240 },
    { "CFG_STM32F_UART_TXBUFSZ", &CUart::txbufsz, 256 },
    { "CFG_STM32F_UART_RXBUFSZ", &CUart::rxbufsz, 256 },
    { "CFG_STM32F_UART_XOFF", &CUart::xoff, 192 },
    { "CFG_STM32F_UART_XON", &CUart::xon, 64 },
};

} // namespace

void CUart::Reset() { *this = CUart(); }

void CUart::Load(const boost::property_tree::ptree& element)
{
    name = TextOr(AttributeValue(element, "name"), "");
    use = BooleanOr(AttributeValue(element, "enable"), false);
    deviceId = TextOr(ChildText(element, kDeviceId), "DID_USART");
    LoadIntegers(element, kLevels, *this);
    hardflow = BooleanOr(ChildText(element, kHardflow), true);
    usartsel = IntegerOr(ChildText(element, kUsartsel), 0);
}

void CUart::Save(boost::property_tree::ptree& element) const
{
    AddAttribute(element, "enable", BooleanText(use));
    AddChildText(element, kDeviceId, deviceId);
    SaveIntegers(element, kLevels, *this);
    AddChildText(element, kHardflow, BooleanText(hardflow));
    AddChildText(element, kUsartsel, std::to_string(usartsel));
}
