#pragma once

#include "corvane/PositionStruct.h"
#include "corvane/Score.h"

#include <cstdlib>

namespace Corvane {

enum class Bound : std::uint8_t
{
    None,
    Upper,
    Lower,
    Exact
};

/// What the nodes of one search have found, one entry for each key. Part of the SearchTables.
/// Values of decided games are stored relative to their own position, not to the root.
class HashTable
{
public:
    static constexpr int NO_VALUE = -MATE_VALUE;

    void Clear() { m_entries.fill({}); }

    void Prefetch(const PositionStruct& position) const
    {
        __builtin_prefetch(&m_entries[_IndexOf(position)]);
    }

    /// A value that makes the search of the position needless, or NO_VALUE. Either way `move` is
    /// set to the stored move.
    int ProbeHash(const PositionStruct& position, int alpha, int beta, int depth, Move& move) const
    {
        const Entry& entry = m_entries[_IndexOf(position)];
        const bool isHit =
            entry.lock0 == position.Key().lock0 && entry.lock1 == position.Key().lock1;
        move = isHit ? entry.move : NO_MOVE;
        if (!isHit)
            return NO_VALUE;

        // A mate holds at any depth, whereas a ban depends on the way to the position.
        const bool isDecided = std::abs(entry.value) > WIN_VALUE;
        if (isDecided ? std::abs(entry.value) < BAN_VALUE : entry.depth < depth)
            return NO_VALUE;
        const int value = _MovedOutward(entry.value, -position.Distance());
        const bool settles = entry.flag == Bound::Exact ||
                             (entry.flag == Bound::Lower && value >= beta) ||
                             (entry.flag == Bound::Upper && value <= alpha);
        return settles ? value : NO_VALUE;
    }

    void RecordHash(const PositionStruct& position, Bound flag, int value, int depth, Move move)
    {
        Entry& entry = m_entries[_IndexOf(position)];
        const bool isBan = std::abs(value) > WIN_VALUE && std::abs(value) <= BAN_VALUE;
        if (entry.depth > depth || (isBan && move == NO_MOVE))
            return;
        entry = {static_cast<std::uint8_t>(depth),
                 flag,
                 static_cast<std::int16_t>(_MovedOutward(value, position.Distance())),
                 move,
                 position.Key().lock0,
                 position.Key().lock1};
    }

private:
    static constexpr std::uint32_t ENTRIES = 1U << 20;

    struct alignas(16) Entry
    {
        std::uint8_t depth = 0;
        Bound flag = Bound::None;
        std::int16_t value = 0;
        Move move = NO_MOVE;
        std::uint32_t lock0 = 0;
        std::uint32_t lock1 = 0;
    };

    static std::uint32_t _IndexOf(const PositionStruct& position)
    {
        return position.Key().key % ENTRIES;
    }

    /// Moves the value of a decided game away from zero; any other stays.
    static int _MovedOutward(int value, int plies)
    {
        if (std::abs(value) <= WIN_VALUE)
            return value;
        return value > 0 ? value + plies : value - plies;
    }

    std::array<Entry, ENTRIES> m_entries{};
};

} // namespace Corvane
