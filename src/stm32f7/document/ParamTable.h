// ParamTable: a provider's vocabulary as a table of rows, each with its name, at most one alias and
// how it answers from the provider's source (the configuration, the description, the index).
#pragma once

#include "stm32f7/document/ParamAnswer.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

template <typename Source> struct ParamRow {
    const char* name;
    const char* alias; // null when the name has none
    bool (*answer)(const Source& source, const ParamAnswer& answer); // false when it leaves the name unanswered
};

// A cheap hash of a name: its length and its last eight bytes, where the names of one table differ.
inline std::uint32_t HashParamName(const char* name)
{
    const std::size_t length = std::strlen(name);
    const std::size_t tailLength = length < 8 ? length : 8;
    std::uint64_t tail = 0;
    std::memcpy(&tail, name + length - tailLength, tailLength);
    return static_cast<std::uint32_t>(((tail ^ length) * 0x9E3779B97F4A7C15u) >> 32);
}

// The rows of one table by name and alias, so that a lookup does not compare the name with every row:
// a query asks every provider in turn, and scanning all their tables made a late provider's answer cost
// hundreds of nanoseconds. An open-addressing table of fixed size, so that building it allocates nothing.
template <typename Source, std::size_t Count> class ParamIndex {
public:
    explicit ParamIndex(const ParamRow<Source> (&rows)[Count])
        : m_rows(rows)
    {
        for (std::size_t row = 0; row < Count; ++row) {
            Insert(rows[row].name, row);
            if (rows[row].alias)
                Insert(rows[row].alias, row);
        }
    }

    bool IsFor(const ParamRow<Source> (&rows)[Count]) const { return m_rows == rows; }

    // The first row whose name or alias is the name, as a scan in table order finds it; null when none.
    const ParamRow<Source>* Find(const char* name) const
    {
        const std::uint32_t hash = HashParamName(name);
        for (std::size_t slot = hash & kMask;; slot = (slot + 1) & kMask) {
            const Slot& entry = m_slots[slot];
            if (!entry.key)
                return nullptr;
            if (entry.hash == hash && std::strcmp(entry.key, name) == 0)
                return &m_rows[entry.row];
        }
    }

private:
    // A power of two at least twice the names and aliases, so that a probe ends soon at an empty slot.
    static constexpr std::size_t SlotCount()
    {
        std::size_t slots = 4;
        while (slots < 4 * Count)
            slots *= 2;
        return slots;
    }
    static constexpr std::size_t kMask = SlotCount() - 1;

    struct Slot {
        const char* key = nullptr;
        std::uint32_t hash = 0;
        std::size_t row = 0;
    };

    // A key that an earlier row has already keeps that row, as the scan would find it first.
    void Insert(const char* key, std::size_t row)
    {
        const std::uint32_t hash = HashParamName(key);
        for (std::size_t slot = hash & kMask;; slot = (slot + 1) & kMask) {
            Slot& entry = m_slots[slot];
            if (!entry.key) {
                entry = Slot { key, hash, row };
                return;
            }
            if (entry.hash == hash && std::strcmp(entry.key, key) == 0)
                return;
        }
    }

    const ParamRow<Source>* m_rows;
    std::array<Slot, SlotCount()> m_slots {};
};

// The row of the name or its alias, compared exactly, as a scan in table order finds it; null when none.
template <typename Source, std::size_t Count>
const ParamRow<Source>* FindParamRow(const ParamRow<Source> (&rows)[Count], const char* name)
{
    if (!name)
        return nullptr;
    // One index per instantiation; another table of the same source and size is scanned.
    static const ParamIndex<Source, Count> index(rows);
    if (index.IsFor(rows))
        return index.Find(name);
    for (const ParamRow<Source>& row : rows) {
        if (std::strcmp(row.name, name) == 0 || (row.alias && std::strcmp(row.alias, name) == 0))
            return &row;
    }
    return nullptr;
}

// Answers from the row of the name or its alias; false when no row has it or the row leaves it unanswered.
template <typename Source, std::size_t Count>
bool AnswerFromTable(
    const ParamRow<Source> (&rows)[Count], const char* name, const Source& source, const ParamAnswer& answer)
{
    const ParamRow<Source>* found = FindParamRow(rows, name);
    return found && found->answer(source, answer);
}
