// KernelText: a text field of a kernel-object record, in the 28-byte layout that the host reads
// in place: a text of up to 15 bytes lies in bytes 0-15 with its terminating zero; a longer one
// lies in a heap block that the text owns, whose address fills the first bytes. The length is at
// byte 16, the capacity (15 for a text held inline, else the block's size less the zero) at 20;
// bytes 24-27 are unused and zero.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Kernel {

class KernelText {
public:
    KernelText() = default;
    explicit KernelText(std::string_view text);
    KernelText(const KernelText& other);
    KernelText(KernelText&& other) noexcept;
    KernelText& operator=(const KernelText& other);
    KernelText& operator=(KernelText&& other) noexcept;
    KernelText& operator=(std::string_view text);
    ~KernelText();

    const char* CStr() const; // zero-terminated
    std::string_view View() const { return { CStr(), m_length }; }
    std::string Str() const { return std::string(View()); }
    std::size_t Length() const { return m_length; }
    std::size_t Capacity() const { return m_capacity; }
    bool IsEmpty() const { return m_length == 0; }

    friend bool operator==(const KernelText& left, std::string_view right) { return left.View() == right; }
    friend bool operator!=(const KernelText& left, std::string_view right) { return left.View() != right; }
    friend bool operator==(const KernelText& left, const KernelText& right) { return left.View() == right.View(); }
    friend bool operator!=(const KernelText& left, const KernelText& right) { return left.View() != right.View(); }

    static constexpr std::uint32_t kInlineCapacity = 15;

private:
    bool IsInline() const { return m_capacity <= kInlineCapacity; }
    char* Block() const;
    void SetBlock(char* block);
    void Assign(std::string_view text);
    void Release(); // frees the block and leaves the empty inline text
    void TakeFrom(KernelText& other); // this text must hold no block

    char m_bytes[kInlineCapacity + 1] = {};
    std::uint32_t m_length = 0;
    std::uint32_t m_capacity = kInlineCapacity;
    std::uint32_t m_unused = 0; // part of the host's layout
};

} // namespace Kernel
