// CFsmc: the four banks of FSMC bank 1, each a FsmcBank with its use flag, modes and timings.
#pragma once

#include <boost/property_tree/ptree_fwd.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

struct FsmcBank {
    // Every field but the name to its reset value.
    void ResetSettings();

    bool use = false;
    std::string name;
    std::int32_t accmod = 0;
    std::int32_t wait = 0;
    std::int32_t mwid = 1;
    std::int32_t mtyp = 0;
    std::int32_t faccen = 1;
    std::int32_t addset = 0;
    std::int32_t datast = 0;
    std::int32_t addhld = 0;
    std::int32_t busturn = 0;
    std::int32_t extaddset = 0;
    std::int32_t extdatast = 0;
    std::int32_t extaddhld = 0;
    std::int32_t extbusturn = 0;
};

class CFsmc {
public:
    static constexpr std::size_t kBankCount = 4;

    CFsmc() = default; // four reset banks without names

    // Every bank's settings to their reset values; the names stay.
    void Reset();
    // Reads the name, the use flag and the settings of an FSMC element into the bank; an absent or
    // unreadable item takes its read default. Nothing for a bank past the fourth.
    void Load(const boost::property_tree::ptree& element, std::size_t bank);
    // Writes the bank's use flag and settings into the FSMC element, which the caller has created
    // and named.
    void Save(boost::property_tree::ptree& element, std::size_t bank) const;

    std::array<FsmcBank, kBankCount> banks;
};
