// The moves of the side to move, with their sort keys.
#pragma once

#include "penorak/Position.h"

#include <span>

namespace penorak {

inline constexpr int WINDOW_SIZE = 256;

/// The room for one node's moves: captures grow downward from its middle, quiet moves upward.
using MoveWindow = std::span<Move, WINDOW_SIZE>;

/// The part of a window that has been filled.
struct MoveList
{
    Move* first = nullptr;
    Move* firstQuiet = nullptr;
    Move* last = nullptr;
    bool takesKing = false; ///< The list is then incomplete.

    Move* begin() const { return first; }
    Move* end() const { return last; }
};

/// These include moves that leave the mover's king attacked.
MoveList GenerateMoves(const Position& position, MoveWindow window);
MoveList GenerateCaptures(const Position& position, MoveWindow window);

/// Whether the rules allow the side to move to play this. The position is left as it was.
bool IsLegal(Position& position, Move move);

} // namespace penorak
