#include "FailingAllocator.h"

#include <cstdlib>
#include <new>

namespace {

int s_allowed = -1; // -1: disarmed
bool s_failed = false;

} // namespace

void FailAllocationAfter(int allowed)
{
    s_allowed = allowed;
    s_failed = false;
}

bool StopFailingAllocations()
{
    s_allowed = -1;
    return s_failed;
}

// Exported, so that the libraries of the program allocate through it too.
__attribute__((visibility("default"))) void* operator new(std::size_t size)
{
    if (s_allowed == 0) {
        s_allowed = -1;
        s_failed = true;
        throw std::bad_alloc();
    }
    if (s_allowed > 0)
        --s_allowed;
    if (void* block = std::malloc(size ? size : 1))
        return block;
    throw std::bad_alloc();
}

__attribute__((visibility("default"))) void operator delete(void* block) noexcept { std::free(block); }

__attribute__((visibility("default"))) void operator delete(void* block, std::size_t) noexcept { std::free(block); }
