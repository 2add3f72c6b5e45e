#pragma once

#include <cstdint>
#include <vector>

namespace kobal {

/// What identifies the position of a table entry: the board's two keys.
struct HashNode
{
    std::uint32_t key = 0;
    std::uint32_t lock = 0;
};

/// 2^bits entries, addressed by the low bits of a key. Entries stay where they are.
template <class Entry>
class HashTable
{
public:
    explicit HashTable(int bits) : m_entries(std::size_t{1} << bits), m_mask(m_entries.size() - 1)
    {}

    /// Whatever is in the key's slot.
    Entry& find(std::uint32_t key) { return m_entries[key & m_mask]; }
    void insert(std::uint32_t key, const Entry& entry) { find(key) = entry; }

private:
    std::vector<Entry> m_entries;
    std::size_t m_mask;
};

} // namespace kobal
