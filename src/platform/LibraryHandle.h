// LibraryHandle: one reference to a library loaded with dlopen, dropped with dlclose when the
// handle goes, on every path.
#pragma once

#include "platform/Types.h"

#include <string>

class TQ6_PLATFORM_API LibraryHandle {
public:
    LibraryHandle() = default;
    // Loads the library with the dlopen flags; empty when the loader refuses it (Error says why).
    LibraryHandle(const char* path, int flags);
    LibraryHandle(LibraryHandle&& other) noexcept;
    LibraryHandle& operator=(LibraryHandle&& other) noexcept;
    LibraryHandle(const LibraryHandle&) = delete;
    LibraryHandle& operator=(const LibraryHandle&) = delete;
    ~LibraryHandle();

    explicit operator bool() const { return m_library != nullptr; }
    void* Get() const { return m_library; }
    // The address of the exported symbol; null when it is absent or the handle is empty.
    void* Symbol(const char* name) const;
    // The loader's message of the failed load; empty after a load that succeeded.
    const std::string& Error() const { return m_error; }

    // Drops the reference now; false when dlclose fails. The handle is empty afterwards.
    bool Close();

private:
    void* m_library = nullptr;
    std::string m_error;
};
