// GuardedAnswer: the space that the host hands the plug-in for an answer, exactly as large as the host record
// declares it, followed by guard bytes. A plug-in that writes past the space changes them, so the host can say
// so rather than run on over memory of its own that the plug-in changed.
#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <type_traits>

template <typename T> class GuardedAnswer {
public:
    static_assert(std::is_trivially_copyable_v<T>);

    // WHAT names the space in the host's report, as "the 255-byte title buffer of request 0x8103".
    explicit GuardedAnswer(std::string what, const T& initial = T {})
        : m_what(std::move(what))
    {
        std::memcpy(m_bytes, &initial, sizeof(T));
        std::memset(m_bytes + sizeof(T), kGuardByte, kGuardSize);
    }
    GuardedAnswer(const GuardedAnswer&) = delete;
    GuardedAnswer& operator=(const GuardedAnswer&) = delete;

    const std::string& What() const { return m_what; }
    // False once anything was written into the guard bytes.
    bool Intact() const
    {
        for (std::size_t i = sizeof(T); i < sizeof m_bytes; ++i) {
            if (m_bytes[i] != kGuardByte)
                return false;
        }
        return true;
    }
    T Value() const
    {
        T value;
        std::memcpy(&value, m_bytes, sizeof(T));
        return value;
    }
    // A text buffer's contents up to its first zero, and never past its end.
    std::string Text() const
    {
        static_assert(std::is_same_v<T, std::array<char, sizeof(T)>>, "a text is read from a buffer of char");
        const auto* text = reinterpret_cast<const char*>(m_bytes);
        return std::string(text, ::strnlen(text, sizeof(T)));
    }

    // The address that the plug-in gets.
    T* Address() { return reinterpret_cast<T*>(m_bytes); }

private:
    static constexpr std::size_t kGuardSize = 16;
    static constexpr unsigned char kGuardByte = 0xA5; // not the zero that a terminator one byte too far writes

    alignas(T) unsigned char m_bytes[sizeof(T) + kGuardSize] {};
    std::string m_what;
};
