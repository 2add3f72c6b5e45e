// Where each type of piece may stand and where it may go on an empty board.
#pragma once

#include "Piece.h"
#include "Square.h"

#include <cstddef>

namespace arvel {

struct KnightStep
{
    std::uint8_t destination;
    std::uint8_t leg;
};

/// The steps from one square. They are counted rather than ended by NO_SQUARE because GCC 12
/// drops non-zero default values from parts of nested constant tables.
template <class Step, std::size_t Capacity>
class StepList
{
public:
    constexpr const Step* begin() const { return m_steps.data(); }
    constexpr const Step* end() const { return m_steps.data() + m_size; }
    constexpr void add(Step step) { m_steps[m_size++] = step; }

private:
    std::array<Step, Capacity> m_steps{};
    std::uint8_t m_size = 0;
};

using StepTable = SquareTable<StepList<std::uint8_t, 7>>;
using KnightStepTable = SquareTable<StepList<KnightStep, 8>>;

/// The types that may stand on each square.
extern const SquareTable<TypeFlags> g_coordinate_flags;

/// [destination][source]: the types whose pattern leads from the one to the other. A king's bit
/// also marks the other palace along its file, where it could take the other king. Its ordinary
/// steps are told from these by the pawn bit of its colour, which is free inside its own palace.
extern const SquarePairTable<TypeFlags> g_move_flags;

/// [destination][source]: the square that blocks a horse; NO_SQUARE when it is no horse move.
extern const SquarePairTable<std::uint8_t> g_knight_legs;

// Types that can never stand on the same square share a table.
extern const StepTable g_red_king_pawn_moves;
extern const StepTable g_black_king_pawn_moves;
extern const StepTable g_advisor_bishop_moves;
extern const KnightStepTable g_kinght_moves;

inline TypeFlags coordinate_flag(Square square)
{
    return g_coordinate_flags[square];
}

/// The square that blocks an elephant.
constexpr Square bishop_eye(Square source, Square destination)
{
    return (source + destination) / 2;
}

} // namespace arvel
