#pragma once

#include "Move.h"
#include "Piece.h"

namespace arvel {

/// How a position was reached, in one word: the move, the captured piece and a flag field. After
/// a null move that field holds the repetition floor to restore, otherwise the check status.
class Trace
{
public:
    constexpr Trace() = default;
    constexpr Trace(int flag, PieceIndex captured, Move move)
        : m_word(flag << FLAG_SHIFT | captured << MOVE_BITS | without_score(move))
    {}

    constexpr Move move() const { return without_score(m_word); }
    constexpr PieceIndex captured() const { return (m_word >> MOVE_BITS) & PIECE_MASK; }
    constexpr int flag() const { return m_word >> FLAG_SHIFT; }

    constexpr bool is_real_move() const { return move() != NO_MOVE; }
    constexpr bool gave_check() const { return is_real_move() && flag() != 0; }

private:
    static constexpr int PIECE_BITS = 6;
    static constexpr std::uint32_t PIECE_MASK = (1U << PIECE_BITS) - 1;
    static constexpr int FLAG_SHIFT = MOVE_BITS + PIECE_BITS;

    std::uint32_t m_word = 0;
};

} // namespace arvel
