// A global operator new of the test executable that fails on a chosen call, so that the out-of-memory paths of
// the code under test run. It counts and fails only while a FailingAllocation lives; otherwise it is malloc.
#pragma once

#include <cstddef>

class FailingAllocation {
public:
    // Fails the failingCall-th allocation made from now on (counted from 1); 0 fails none and only counts.
    explicit FailingAllocation(std::size_t failingCall);
    FailingAllocation(const FailingAllocation&) = delete;
    FailingAllocation& operator=(const FailingAllocation&) = delete;
    ~FailingAllocation();

    // The allocations made so far in this scope, the failed one included.
    std::size_t Calls() const;
    // Whether the chosen allocation came and failed.
    bool Failed() const;
};
