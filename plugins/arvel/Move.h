#pragma once

#include "Square.h"

#include <cassert>
#include <cstdint>

namespace arvel {

/// The source square in bits 0-6, the destination in bits 7-13 and an ordering score above them,
/// so that comparing two words compares their scores.
using Move = std::uint32_t;

inline constexpr Move NO_MOVE = 0;
inline constexpr int SQUARE_BITS = 7;
inline constexpr int MOVE_BITS = 2 * SQUARE_BITS;
inline constexpr Move SQUARE_MASK = (1U << SQUARE_BITS) - 1;
inline constexpr Move MOVE_MASK = (1U << MOVE_BITS) - 1;

constexpr Move create_move(Square source, Square destination)
{
    assert(source < SQUARE_COUNT && destination < SQUARE_COUNT);
    return source | destination << SQUARE_BITS;
}

constexpr Square move_source(Move move)
{
    return move & SQUARE_MASK;
}

constexpr Square move_destination(Move move)
{
    return (move >> SQUARE_BITS) & SQUARE_MASK;
}

constexpr Move score_bits(std::uint32_t score)
{
    return score << MOVE_BITS;
}

constexpr Move without_score(Move move)
{
    return move & MOVE_MASK;
}

} // namespace arvel
