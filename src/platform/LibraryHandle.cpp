#include "platform/LibraryHandle.h"

#include <dlfcn.h>
#include <utility>

LibraryHandle::LibraryHandle(const char* path, int flags)
    : m_library(path ? dlopen(path, flags) : nullptr)
{
    if (!m_library) {
        const char* error = dlerror();
        m_error = error ? error : "no library path";
    }
}

LibraryHandle::LibraryHandle(LibraryHandle&& other) noexcept
    : m_library(std::exchange(other.m_library, nullptr))
    , m_error(std::move(other.m_error))
{
}

LibraryHandle& LibraryHandle::operator=(LibraryHandle&& other) noexcept
{
    if (this != &other) {
        Close();
        m_library = std::exchange(other.m_library, nullptr);
        m_error = std::move(other.m_error);
    }
    return *this;
}

LibraryHandle::~LibraryHandle() { Close(); }

void* LibraryHandle::Symbol(const char* name) const { return m_library ? dlsym(m_library, name) : nullptr; }

bool LibraryHandle::Close()
{
    if (!m_library)
        return true;
    return dlclose(std::exchange(m_library, nullptr)) == 0;
}
