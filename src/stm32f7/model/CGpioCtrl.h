// CGpioCtrl: the initial register image of the GPIO ports A to K, seven words per port.
#pragma once

#include <boost/property_tree/ptree_fwd.hpp>

#include <array>
#include <cstddef>
#include <cstdint>

class CGpioSettings;

class CGpioCtrl {
public:
    static constexpr std::size_t kPortCount = 11;
    using Words = std::array<std::uint32_t, kPortCount>;

    CGpioCtrl(); // the reset image

    // The reset image built from the GPIO description: each described port's reset words and
    // the alternate functions its pins' combo boxes select.
    static CGpioCtrl LoadDefaults(const CGpioSettings& gpioDescription);

    // The reset image: all zero but the debug pins of ports A and B.
    void Reset();
    // Stores each register word of the GPIO element that is present into the port; nothing for a
    // port past K.
    void Load(const boost::property_tree::ptree& element, std::size_t port);
    // Appends a GPIO element with the port's name and its seven words to the CPU element; nothing
    // for a port past K.
    void Save(boost::property_tree::ptree& cpu, std::size_t port) const;

    // Places an alternate function (its low four bits) for the pin into AFRL or AFRH of the port.
    void SetAlternateFunction(std::size_t port, unsigned pin, std::uint32_t function);

    Words moder {};
    Words otyper {};
    Words ospeedr {};
    Words pupdr {};
    Words odr {};
    Words afrl {};
    Words afrh {};
};
