// ParamDirectory: the names and aliases of every provider's table in one hash table, built once, so that
// a query finds the providers that know its name, and their rows, with one probe. Asking the providers in
// turn, each looking the name up in its own table, made a name of a late provider pay for every provider
// before it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The name and the alias (null when none) of one row of a provider's table.
struct ParamRowNames {
    const char* name;
    const char* alias;
};

class ParamDirectory {
public:
    // A provider that knows the name, by its place in the providers' order, and its row of the name.
    struct Hit {
        std::uint32_t provider;
        std::uint32_t row;
    };

    // The hits of one name, in the providers' order.
    class Hits {
    public:
        Hits(const Hit* first, const Hit* last)
            : m_first(first)
            , m_last(last)
        {
        }
        const Hit* begin() const { return m_first; }
        const Hit* end() const { return m_last; }
        bool empty() const { return m_first == m_last; }

    private:
        const Hit* m_first;
        const Hit* m_last;
    };

    // Each provider's rows, in the order in which a query asks the providers. The names must outlive the
    // directory.
    explicit ParamDirectory(const std::vector<std::vector<ParamRowNames>>& providers);

    // Every provider whose table has the name or alias, compared exactly, in the providers' order, each with its
    // first row of it, as a scan of its table in row order finds it; empty for a null name and for one no
    // provider knows.
    Hits Find(const char* name) const;

private:
    struct Slot {
        const char* key = nullptr; // null: empty
        std::uint32_t hash = 0;
        std::uint32_t length = 0;
        std::uint32_t firstHit = 0;
        std::uint32_t hitCount = 0;
    };

    std::vector<Slot> m_slots; // open addressing, a power of two at least twice the keys
    std::vector<Hit> m_hits; // each key's hits together
};
