// CUart: the settings of one USART channel.
#pragma once

#include <boost/property_tree/ptree_fwd.hpp>

#include <cstdint>
#include <string>

class CUart {
public:
    CUart() = default; // in the Reset state

    void Reset();
    // Reads the name, the use flag and the channel settings of a USART element; an absent or
    // unreadable item takes its read default.
    void Load(const boost::property_tree::ptree& element);
    // Writes the use flag and the channel settings into the USART element, which the caller has
    // created and named.
    void Save(boost::property_tree::ptree& element) const;

    bool use = false;
    std::string deviceId;
    std::string name;
    std::int32_t intlvl = 240;
    std::int32_t txbufsz = 256;
    std::int32_t rxbufsz = 256;
    std::int32_t xoff = 192;
    std::int32_t xon = 64;
    bool hardflow = true;
    std::int32_t usartsel = 0; // the channel's clock selection, carried unchanged
};
