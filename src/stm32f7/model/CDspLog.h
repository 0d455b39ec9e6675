// CDspLog: the settings of the dispatch trace.
#pragma once

#include <boost/property_tree/ptree_fwd.hpp>

#include <cstdint>
#include <string>

class CDspLogSettings;

class CDspLog {
public:
    CDspLog() = default; // in the Reset state

    // The trace's defaults from the dispatch-trace description: a reset record named "DSPLOG"
    // with the timer count, and the initial states of the controls of the DSPLOG category.
    static CDspLog LoadDefaults(const CDspLogSettings& dspLogDescription, std::int32_t timerCount);

    void Reset();
    // Reads the name, the use flag and the trace settings of a DSPLOG element; an absent or
    // unreadable item takes its read default. The timer count stays.
    void Load(const boost::property_tree::ptree& element);

    std::int32_t timerCount = 0; // the chip's timers usable for the trace
    std::string name;
    bool use = false;
    std::int32_t tmr = 1;
    std::int32_t mode = 1;
    std::int32_t cnt = 0; // trace buffer units
    bool sta = false;
};
