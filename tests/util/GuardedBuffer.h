// GuardedBuffer: a buffer or a record of the size the host passes, followed by canary bytes that no answer may
// write, so that a test sees a write past the end that the sanitizers may not (the canaries are the buffer's own).
#pragma once

#include <algorithm>
#include <cstddef>
#include <new>
#include <type_traits>
#include <vector>

class GuardedBuffer {
public:
    static constexpr std::size_t kCanaryBytes = 64;
    static constexpr unsigned char kCanary = 0xA5;

    // The bytes before the canaries start as the fill.
    explicit GuardedBuffer(std::size_t size, unsigned char fill = '#')
        : m_size(size)
        , m_bytes(size + kCanaryBytes, kCanary)
    {
        std::fill_n(m_bytes.begin(), size, fill);
    }

    // A record made in the buffer, which is as large as the record; the heap's alignment suits every record.
    template <typename Record> static GuardedBuffer For(const Record& value)
    {
        static_assert(std::is_trivially_copyable_v<Record>);
        GuardedBuffer buffer(sizeof(Record));
        new (buffer.Data()) Record(value);
        return buffer;
    }

    char* Data() { return reinterpret_cast<char*>(m_bytes.data()); }
    std::size_t Size() const { return m_size; }
    template <typename Record> Record* As() { return std::launder(reinterpret_cast<Record*>(m_bytes.data())); }

    // True while no byte past the buffer's size has been written.
    bool Intact() const
    {
        return std::all_of(m_bytes.begin() + static_cast<std::ptrdiff_t>(m_size), m_bytes.end(),
            [](unsigned char byte) { return byte == kCanary; });
    }

private:
    std::size_t m_size;
    std::vector<unsigned char> m_bytes;
};
