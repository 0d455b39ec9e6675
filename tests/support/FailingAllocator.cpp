#include "support/FailingAllocator.h"

#include <cstdlib>
#include <new>

namespace {

bool s_armed = false;
std::size_t s_calls = 0;
std::size_t s_failingCall = 0;

void* Allocate(std::size_t size) noexcept
{
    if (s_armed && ++s_calls == s_failingCall)
        return nullptr;
    return std::malloc(size ? size : 1);
}

void* AllocateOrThrow(std::size_t size)
{
    if (void* memory = Allocate(size))
        return memory;
    throw std::bad_alloc();
}

} // namespace

FailingAllocation::FailingAllocation(std::size_t failingCall)
{
    s_calls = 0;
    s_failingCall = failingCall;
    s_armed = true;
}

FailingAllocation::~FailingAllocation() { s_armed = false; }

std::size_t FailingAllocation::Calls() const { return s_calls; }

bool FailingAllocation::Failed() const { return s_failingCall != 0 && s_calls >= s_failingCall; }

// Every form that the library's own operators would otherwise pair, so that memory always goes back to malloc's
// free, also under the sanitizers, which would otherwise supply some of them. They keep the default visibility
// of their declarations in <new>, so the shared libraries of the program allocate through them too.
void* operator new(std::size_t size) { return AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

// TinyXML links a node into its document only once the node has parsed, so an allocation failing deep in a parse
// loses the nodes on the way down. That loss is the library's own; the leak checker of sanitizer builds is told
// to pass over it, and over nothing else.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions()
{
    return "leak:libtinyxml.so\n";
}
