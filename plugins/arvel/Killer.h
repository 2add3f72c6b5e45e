#pragma once

#include "Move.h"
#include "Score.h"

#include <cstddef>

namespace arvel {

/// The last two moves that were best at one ply of the search, the newer one first.
class Killer
{
public:
    static constexpr std::size_t SLOT_COUNT = 2;

    void clear() { m_slots.fill(NO_MOVE); }

    Move operator[](std::size_t slot) const { return m_slots[slot]; }

    void push(Move move)
    {
        assert(move == without_score(move));
        if (move == m_slots[0])
            return;
        m_slots[1] = m_slots[0];
        m_slots[0] = move;
    }

private:
    std::array<std::uint16_t, SLOT_COUNT> m_slots{};
};

/// By distance from the root. All engine objects share it, so only one may search at a time.
inline std::array<Killer, MAX_SEARCH_PLY + 2> killers;

} // namespace arvel
