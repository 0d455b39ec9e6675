#include "stm32f7/model/CGpioCtrl.h"

#include "description/CKOVAPavinElement.h"
#include "description/ValueText.h"
#include "stm32f7/description/CGpioSettings.h"
#include "stm32f7/model/ControlDefaults.h"
#include "stm32f7/model/ProjectValue.h"

#include <boost/property_tree/ptree.hpp>

#include <string>

namespace {

constexpr unsigned kPinCount = 16;

struct Register {
    const char* element; // in the project file
    const char* resetParameter; // in the GPIO description; null when it gives none
    CGpioCtrl::Words CGpioCtrl::*words;
};

constexpr Register kRegisters[] = {
    { "moder", "CFG_MODER_RESET", &CGpioCtrl::moder },
    { "otyper", "CFG_OTYPER_RESET", &CGpioCtrl::otyper },
    { "ospeedr", "CFG_OSPEEDR_RESET", &CGpioCtrl::ospeedr },
    { "pupdr", "CFG_PUPDR_RESET", &CGpioCtrl::pupdr },
    { "odr", nullptr, &CGpioCtrl::odr },
    { "afrl", nullptr, &CGpioCtrl::afrl },
    { "afrh", nullptr, &CGpioCtrl::afrh },
};

char PortLetter(std::size_t port) { return static_cast<char>('A' + port); }

} // namespace

CGpioCtrl::CGpioCtrl() { Reset(); }

void CGpioCtrl::Reset()
{
    for (const Register& reg : kRegisters)
        (this->*reg.words).fill(0);
    moder[0] = 0xA8000000;
    pupdr[0] = 0x64000000;
    moder[1] = 0x00000280;
    pupdr[1] = 0x00000100;
    ospeedr[1] = 0x000000C0;
}

CGpioCtrl CGpioCtrl::LoadDefaults(const CGpioSettings& gpioDescription)
{
    CGpioCtrl image;
    for (std::size_t port = 0; port < kPortCount; ++port) {
        const std::string portName = std::string("GPIO") + PortLetter(port);
        const PAVIN::CKOVAPavinElement* portElement = gpioDescription.Child(portName);
        if (!portElement)
            continue;
        for (const Register& reg : kRegisters) {
            if (!reg.resetParameter)
                continue;
            if (const PAVIN::CKOVAPavinElement* word = portElement->Child(reg.resetParameter))
                (image.*reg.words)[port] = PAVIN::GetElementULong(word);
        }
        for (unsigned pin = 0; pin < kPinCount; ++pin) {
            const std::string symbol = "CFG_P" + std::string(1, PortLetter(port)) + std::to_string(pin);
            const std::string control = "IDC_CMB_AFR" + std::to_string(pin);
            if (auto function = SelectedItemData(PAVIN::FindNestedChild(portElement, symbol, control)))
                image.SetAlternateFunction(port, pin, static_cast<std::uint32_t>(*function));
        }
    }
    return image;
}

void CGpioCtrl::SetAlternateFunction(std::size_t port, unsigned pin, std::uint32_t function)
{
    if (port >= kPortCount || pin >= kPinCount)
        return;
    std::uint32_t& word = pin < 8 ? afrl[port] : afrh[port];
    const unsigned shift = 4 * (pin % 8);
    word = (word & ~(0xFu << shift)) | ((function & 0xFu) << shift);
}

void CGpioCtrl::Load(const boost::property_tree::ptree& element, std::size_t port)
{
    if (port >= kPortCount)
        return;
    for (const auto& [name, child] : element) {
        for (const Register& reg : kRegisters) {
            if (name == reg.element)
                (this->*reg.words)[port] = RegisterWord(child.data());
        }
    }
}

void CGpioCtrl::Save(boost::property_tree::ptree& cpu, std::size_t port) const
{
    if (port >= kPortCount)
        return;
    boost::property_tree::ptree& element = AddChildElement(cpu, "GPIO");
    AddAttribute(element, "name", std::string("GPIO") + PortLetter(port));
    for (const Register& reg : kRegisters)
        AddChildText(element, reg.element, RegisterWordText((this->*reg.words)[port]));
}
