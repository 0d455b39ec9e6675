// CCryp: the use and interrupt level of the CRYP and HASH units, which only other plug-ins switch.
#pragma once

#include <boost/property_tree/ptree_fwd.hpp>

#include <cstdint>

class CCryp {
public:
    CCryp() = default; // in the Reset state

    void Reset();
    // Reads the four settings of a Cryp element; an absent or unreadable one takes its read default.
    void Load(const boost::property_tree::ptree& element);
    // Writes the four settings into the Cryp element, which the caller has created.
    void Save(boost::property_tree::ptree& element) const;

    bool crypUse = false;
    std::int32_t crypIntlvl = 240;
    bool hashUse = false;
    std::int32_t hashIntlvl = 240;
};
