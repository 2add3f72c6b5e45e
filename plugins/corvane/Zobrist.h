#pragma once

#include "corvane/Piece.h"

namespace Corvane {

/// The key picks a position's hash entry; the locks tell whether an entry or a book record is its.
struct ZobristStruct
{
    std::uint32_t key = 0;
    std::uint32_t lock0 = 0;
    std::uint32_t lock1 = 0;

    void operator^=(const ZobristStruct& other)
    {
        key ^= other.key;
        lock0 ^= other.lock0;
        lock1 ^= other.lock1;
    }
    bool operator==(const ZobristStruct&) const = default;
};

struct ZobristTable
{
    ZobristStruct side; ///< Part of the key while Black is to move.
    std::array<std::array<ZobristStruct, SQUARES>, 2 * KINDS> pieces;

    const ZobristStruct& Of(Piece piece, Square square) const
    {
        return pieces[SideOf(piece) * KINDS + KindOf(piece)][square];
    }
};

/// Process-wide; filled by InitZobrist.
extern ZobristTable Zobrist;

/// Gives the same keys every time. Book files depend on them, so they must never change.
void InitZobrist();

} // namespace Corvane
