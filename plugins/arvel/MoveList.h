#pragma once

#include "Move.h"

#include <algorithm>
#include <cstddef>

namespace arvel {

/// The moves of one position, held in place so that a search never allocates.
class MoveList
{
public:
    /// More than the sixteen pieces of a side can ever have.
    static constexpr std::size_t CAPACITY = 128;

    void clear() { m_size = 0; }
    void push(Move move) { m_moves[m_size++] = move; }

    std::size_t size() const { return m_size; }
    Move& operator[](std::size_t index) { return m_moves[index]; }
    const Move* begin() const { return m_moves.data(); }
    const Move* end() const { return m_moves.data() + m_size; }

    /// Removes the move with the largest word and returns it without its score; NO_MOVE when none
    /// is left. Most nodes are cut off after a move or two, so this beats sorting.
    Move take_best()
    {
        if (m_size == 0)
            return NO_MOVE;
        Move best = m_moves[--m_size];
        for (std::size_t index = 0; index < m_size; ++index) {
            const Move other = m_moves[index];
            m_moves[index] = std::min(best, other);
            best = std::max(best, other);
        }
        return without_score(best);
    }

private:
    std::array<Move, CAPACITY> m_moves; // Left unset: every node makes a list.
    std::size_t m_size = 0;
};

} // namespace arvel
