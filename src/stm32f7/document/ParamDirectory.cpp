#include "stm32f7/document/ParamDirectory.h"

#include <cstring>
#include <string_view>
#include <unordered_map>

namespace {

// A cheap hash of a name: its length and its last eight bytes, where the names of the vocabulary differ. A
// name of eight bytes or more is read as one word: a copy of fewer bytes into the word would make its load
// wait on the stores.
std::uint32_t HashName(const char* name, std::size_t length)
{
    std::uint64_t tail = 0;
    if (length >= sizeof tail)
        std::memcpy(&tail, name + length - sizeof tail, sizeof tail);
    else {
        for (std::size_t at = 0; at < length; ++at)
            tail = tail << 8 | static_cast<unsigned char>(name[at]);
    }
    return static_cast<std::uint32_t>(((tail ^ length) * 0x9E3779B97F4A7C15u) >> 32);
}

} // namespace

ParamDirectory::ParamDirectory(const std::vector<std::vector<ParamRowNames>>& providers)
{
    // Each key's hits in the providers' order, a provider's first row of the key only.
    std::vector<const char*> keys;
    std::vector<std::vector<Hit>> hits;
    std::unordered_map<std::string_view, std::size_t> numbers;
    const auto add = [&](const char* key, std::uint32_t provider, std::uint32_t row) {
        const auto [found, added] = numbers.try_emplace(key, keys.size());
        if (added) {
            keys.push_back(key);
            hits.emplace_back();
        }
        std::vector<Hit>& keyHits = hits[found->second];
        if (keyHits.empty() || keyHits.back().provider != provider)
            keyHits.push_back(Hit { provider, row });
    };
    for (std::size_t provider = 0; provider < providers.size(); ++provider) {
        const std::vector<ParamRowNames>& rows = providers[provider];
        for (std::size_t row = 0; row < rows.size(); ++row) {
            add(rows[row].name, static_cast<std::uint32_t>(provider), static_cast<std::uint32_t>(row));
            if (rows[row].alias)
                add(rows[row].alias, static_cast<std::uint32_t>(provider), static_cast<std::uint32_t>(row));
        }
    }

    std::size_t slots = 4;
    while (slots < 2 * keys.size())
        slots *= 2;
    m_slots.resize(slots);
    const std::size_t mask = slots - 1;
    for (std::size_t key = 0; key < keys.size(); ++key) {
        const std::size_t length = std::strlen(keys[key]);
        const std::uint32_t hash = HashName(keys[key], length);
        std::size_t slot = hash & mask;
        while (m_slots[slot].key)
            slot = (slot + 1) & mask;
        m_slots[slot] = Slot { keys[key], hash, static_cast<std::uint32_t>(length),
            static_cast<std::uint32_t>(m_hits.size()), static_cast<std::uint32_t>(hits[key].size()) };
        m_hits.insert(m_hits.end(), hits[key].begin(), hits[key].end());
    }
}

ParamDirectory::Hits ParamDirectory::Find(const char* name) const
{
    if (!name)
        return Hits(nullptr, nullptr);
    const std::size_t length = std::strlen(name);
    const std::uint32_t hash = HashName(name, length);
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const Slot& entry = m_slots[slot];
        if (!entry.key)
            return Hits(nullptr, nullptr);
        if (entry.hash == hash && entry.length == length && std::memcmp(entry.key, name, length) == 0) {
            const Hit* first = m_hits.data() + entry.firstHit;
            return Hits(first, first + entry.hitCount);
        }
    }
}
