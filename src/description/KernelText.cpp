#include "description/KernelText.h"

#include "hostapi/KernelObjectImage.h"

#include <cstring>
#include <memory>

namespace Kernel {

KernelText::KernelText(std::string_view text) { Assign(text); }

KernelText::KernelText(const KernelText& other) { Assign(other.View()); }

KernelText::KernelText(KernelText&& other) noexcept { TakeFrom(other); }

KernelText& KernelText::operator=(const KernelText& other)
{
    if (this != &other)
        Assign(other.View());
    return *this;
}

KernelText& KernelText::operator=(KernelText&& other) noexcept
{
    if (this != &other) {
        Release();
        TakeFrom(other);
    }
    return *this;
}

KernelText& KernelText::operator=(std::string_view text)
{
    Assign(text);
    return *this;
}

KernelText::~KernelText()
{
    // The layout checks stand here, where the private members may be named.
    static_assert(sizeof(KernelText) == Image::kTextSize);
    static_assert(offsetof(KernelText, m_length) == Image::kTextLength);
    static_assert(offsetof(KernelText, m_capacity) == Image::kTextCapacity);
    static_assert(sizeof(char*) <= Image::kTextInlineBytes);
    Release();
}

const char* KernelText::CStr() const { return IsInline() ? m_bytes : Block(); }

char* KernelText::Block() const
{
    char* block = nullptr;
    std::memcpy(&block, m_bytes, sizeof block);
    return block;
}

void KernelText::SetBlock(char* block)
{
    std::memset(m_bytes, 0, sizeof m_bytes);
    std::memcpy(m_bytes, &block, sizeof block);
}

void KernelText::Assign(std::string_view text)
{
    std::string copy(text); // the text may lie in this object's own bytes or block
    if (copy.size() <= kInlineCapacity) {
        Release();
        std::memcpy(m_bytes, copy.c_str(), copy.size() + 1);
    } else if (IsInline() || m_capacity < copy.size()) {
        auto block = std::make_unique<char[]>(copy.size() + 1);
        std::memcpy(block.get(), copy.c_str(), copy.size() + 1);
        Release();
        SetBlock(block.release());
        m_capacity = static_cast<std::uint32_t>(copy.size());
    } else {
        std::memcpy(Block(), copy.c_str(), copy.size() + 1);
    }
    m_length = static_cast<std::uint32_t>(copy.size());
}

void KernelText::Release()
{
    if (!IsInline()) {
        std::unique_ptr<char[]> owned(Block()); // freed here
    }
    std::memset(m_bytes, 0, sizeof m_bytes);
    m_length = 0;
    m_capacity = kInlineCapacity;
}

void KernelText::TakeFrom(KernelText& other)
{
    std::memcpy(m_bytes, other.m_bytes, sizeof m_bytes);
    m_length = other.m_length;
    m_capacity = other.m_capacity;
    std::memset(other.m_bytes, 0, sizeof other.m_bytes); // the block, if any, now belongs to this text
    other.m_length = 0;
    other.m_capacity = kInlineCapacity;
}

} // namespace Kernel
