#pragma once

#include "penorak/Position.h"

#include <array>
#include <memory>
#include <new>

namespace penorak {

struct HashEntry
{
    static constexpr std::uint8_t LOWER_BOUND = 1;
    static constexpr std::uint8_t UPPER_BOUND = 2;

    std::uint32_t checkWord = 0; ///< The position's high key word.
    std::int16_t score = 0;
    std::uint8_t from = 0;
    std::uint8_t to = 0;
    std::uint8_t depth = 0;
    std::uint8_t flags = 0; ///< Both bounds for an exact score.

    bool IsFor(const Position& position) const { return checkWord == position.GetTally().hashKeyH; }
    Move GetMove() const { return {from, to}; }

    /// Whether the score makes a search of that window and depth needless.
    bool Settles(int alpha, int beta, int wantedDepth) const
    {
        return depth >= wantedDepth && (((flags & LOWER_BOUND) != 0 && score >= beta) ||
                                        ((flags & UPPER_BOUND) != 0 && score <= alpha));
    }
};

/// What earlier nodes found, in buckets of two entries. The engine keeps it from move to move.
class HashTable
{
public:
    static constexpr std::uint32_t ENTRIES = 1U << 22;

    /// Empty when there is no memory for it.
    static std::unique_ptr<HashTable> Create()
    {
        return std::unique_ptr<HashTable>(new (std::nothrow) HashTable);
    }

    void Clear()
    {
        for (HashEntry& entry : m_entries)
            entry.checkWord = 0;
    }

    /// The position's entry; failing that, the entry that it should replace.
    HashEntry& SlotFor(const Position& position)
    {
        const std::uint32_t index = _IndexOf(position);
        HashEntry& first = m_entries[index];
        HashEntry& second = m_entries[index ^ 1];
        if (first.IsFor(position))
            return first;
        return second.IsFor(position) || second.depth < first.depth ? second : first;
    }

    void Prefetch(const Position& position) const
    {
        __builtin_prefetch(&m_entries[_IndexOf(position)]);
    }

private:
    static constexpr std::uint32_t hashMask = ENTRIES - 1;

    /// The keys leave out the side to move, so it shifts the index to another bucket.
    static std::uint32_t _IndexOf(const Position& position)
    {
        constexpr std::uint32_t SIDE_SPREAD = 8;
        return (position.GetTally().hashKeyL + SIDE_SPREAD * position.SideToMove()) & hashMask;
    }

    std::array<HashEntry, ENTRIES> m_entries;
};

} // namespace penorak
