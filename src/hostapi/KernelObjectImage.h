// The in-memory image of the kernel-object records that cross to the host by address: the table
// of virtual operations and how the host calls it, the field offsets, and readers that take the
// fields from a record's address. The offsets are those of the host's
// 32-bit layout; Offset gives the offset in the running build, where only the pointer to the
// table of virtual operations at byte 0 is wider, so every field after it lies that much further.
// Header-only: a host reads records with it without linking the description model, which checks
// its own layout against these numbers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

// The convention in which the host calls the operations of a record's table, the one its compiler
// uses for member functions: on 32-bit x86 the record's address in ECX, the other arguments on
// the stack from right to left and popped by the operation (GCC's thiscall), a bool result in AL;
// elsewhere the platform's only convention, with the record's address as the first argument. A
// reference argument is passed as the address; a bool argument as a whole stack word.
#if defined(__i386__)
#define KERNEL_HOST_CALL __attribute__((thiscall))
#else
#define KERNEL_HOST_CALL
#endif

namespace Kernel::Image {

// The table of virtual operations, whose address is the record's first word, by slot: 0 Destroy
// (flags), 1 Reset (), 2 Write (node), 3 Read (node, kernel form) -> bool, 4 IsUserObject (node)
// -> bool, 5 AssignBase (other record); derived records add 6 Assign (other record of the class).
// The flag of slot 0 that frees the record after destroying it.
constexpr unsigned kFreeRecord = 1;

// A text field (KernelText): inline bytes, length, capacity; 28 bytes.
constexpr std::size_t kTextInlineBytes = 16;
constexpr std::size_t kTextLength = 16;
constexpr std::size_t kTextCapacity = 20;
constexpr std::size_t kTextSize = 28;

// Every record begins with the base, and every derived record then with its ID text.
namespace Base {
    constexpr std::size_t kFlag1 = 4;
    constexpr std::size_t kFlag2 = 5;
    constexpr std::size_t kExternalUse = 6;
    constexpr std::size_t kName = 8;
    constexpr std::size_t kObjectName = 36;
    constexpr std::size_t kSize = 64;
} // namespace Base

constexpr std::size_t kId = 64; // the handler name of the two interrupt records

namespace Task {
    constexpr std::size_t kFunction = 92;
    constexpr std::size_t kPriority = 120;
    constexpr std::size_t kExtendedInformation = 124;
    constexpr std::size_t kAttributeBit0 = 152;
    constexpr std::size_t kAttributeBits12 = 156;
    constexpr std::size_t kUserAttribute = 160;
    constexpr std::size_t kStackSize = 164;
    constexpr std::size_t kSharedStackId = 168;
    constexpr std::size_t kUseSharedStack = 196;
    constexpr std::size_t kUsePrivilege = 197;
    constexpr std::size_t kPrivilegedSection = 200;
    constexpr std::size_t kSize = 228;
} // namespace Task

namespace Semaphore {
    constexpr std::size_t kInitialCount = 92;
    constexpr std::size_t kMaximumCount = 96;
    constexpr std::size_t kAttribute = 100;
    constexpr std::size_t kSize = 104;
} // namespace Semaphore

namespace EventFlag {
    constexpr std::size_t kAttribute = 92;
    constexpr std::size_t kInitialPattern = 96;
    constexpr std::size_t kSize = 100;
} // namespace EventFlag

namespace DataQueue {
    constexpr std::size_t kAttribute = 92;
    constexpr std::size_t kCapacity = 96;
    constexpr std::size_t kSize = 100;
} // namespace DataQueue

namespace Mailbox {
    constexpr std::size_t kAttribute = 92;
    constexpr std::size_t kExtra1 = 96;
    constexpr std::size_t kExtra2 = 100;
    constexpr std::size_t kSize = 104;
} // namespace Mailbox

namespace FixedMemPool {
    constexpr std::size_t kAttribute = 92;
    constexpr std::size_t kBlockCount = 96;
    constexpr std::size_t kBlockSize = 100;
    constexpr std::size_t kExtraValue = 104;
    constexpr std::size_t kDirect = 108;
    constexpr std::size_t kExtraText = 112;
    constexpr std::size_t kSizeExpression = 140;
    constexpr std::size_t kSize = 168;
} // namespace FixedMemPool

namespace Isr {
    constexpr std::size_t kAttribute = 92;
    constexpr std::size_t kUserAttribute = 96;
    constexpr std::size_t kExtendedInformation = 100;
    constexpr std::size_t kInterruptNumber = 128;
    constexpr std::size_t kSize = 132;
} // namespace Isr

namespace NonKnlIsr {
    constexpr std::size_t kAttribute = 92;
    constexpr std::size_t kExtendedInformation = 96;
    constexpr std::size_t kInterruptNumber = 124;
    constexpr std::size_t kSize = 128;
} // namespace NonKnlIsr

// The offset in this build of a field at the given offset of the host's layout (4 or more).
constexpr std::size_t Offset(std::size_t hostOffset) { return hostOffset + sizeof(void*) - 4; }

template <typename Value> Value ReadValue(const void* record, std::size_t hostOffset)
{
    Value value {};
    std::memcpy(&value, static_cast<const unsigned char*>(record) + Offset(hostOffset), sizeof value);
    return value;
}

inline std::int32_t ReadInt(const void* record, std::size_t hostOffset)
{
    return ReadValue<std::int32_t>(record, hostOffset);
}

inline std::uint32_t ReadUInt(const void* record, std::size_t hostOffset)
{
    return ReadValue<std::uint32_t>(record, hostOffset);
}

inline bool ReadFlag(const void* record, std::size_t hostOffset)
{
    return ReadValue<std::uint8_t>(record, hostOffset) != 0;
}

// The text of the text field at the offset: inline when its capacity is below 16, else in the
// block that its first bytes point to.
inline std::string ReadText(const void* record, std::size_t hostOffset)
{
    const unsigned char* text = static_cast<const unsigned char*>(record) + Offset(hostOffset);
    std::uint32_t length = 0;
    std::uint32_t capacity = 0;
    std::memcpy(&length, text + kTextLength, sizeof length);
    std::memcpy(&capacity, text + kTextCapacity, sizeof capacity);
    if (capacity < kTextInlineBytes)
        return std::string(reinterpret_cast<const char*>(text), length < kTextInlineBytes ? length : 0);
    const char* block = nullptr;
    std::memcpy(&block, text, sizeof block);
    return block ? std::string(block, length) : std::string();
}

} // namespace Kernel::Image
