#pragma once

#include "Move.h"

namespace arvel {

/// How often, and how deep, each move has been the best one anywhere in the current search.
class History
{
public:
    /// Counters stay below this, which lets them fit into a move word.
    static constexpr std::uint32_t LIMIT = 0x20000;

    void clear() { m_counters.fill(0); }

    std::uint32_t counter(Move move) const { return m_counters[without_score(move)]; }

    void update_history(Move move, int depth)
    {
        std::uint32_t& updated = m_counters[without_score(move)];
        updated += depth * depth;
        if (updated >= LIMIT)
            for (std::uint32_t& each : m_counters)
                each /= 2;
    }

private:
    std::array<std::uint32_t, MOVE_MASK + 1> m_counters{};
};

} // namespace arvel
