// What each piece on each square contributes to a position's static value, key and lock.
#pragma once

#include "HashTable.h"

namespace arvel {

/// The sum over any number of pieces, which a move updates instead of recounting it.
struct PositionSum
{
    Lock lock = 0;
    Key key = 0;
    std::int32_t value = 0; ///< Material and placement, from Red's point of view.

    void add(const PositionSum& piece)
    {
        lock ^= piece.lock;
        key ^= piece.key;
        value += piece.value;
    }

    void remove(const PositionSum& piece) { add({piece.lock, piece.key, -piece.value}); }
};

/// For each piece, its contribution on each square.
extern const std::array<const SquareTable<PositionSum>*, PIECE_COUNT> g_piece_sums;

inline const PositionSum& piece_sum(PieceIndex piece, Square square)
{
    return (*g_piece_sums[piece])[square];
}

} // namespace arvel
