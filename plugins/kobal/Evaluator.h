#pragma once

#include "Piece.h"

#include <array>

namespace kobal {

class Board;
class Lawyer;

/// Scores positions for the side to move. It has no state, and one instance serves every engine.
class Evaluator
{
public:
    static const Evaluator& defaultEvaluator() { return theEvaluator; }

    /// What the pieces are worth where they stand, with a bonus for giving check.
    int evaluatePosition(const Board& board, const Lawyer& lawyer) const;

    /// The balance of pieceValue over both sides' pieces.
    int evaluateMaterial(const Board& board) const;

    int pieceValue(piece kind) const { return pieceValues[indexOf(kind)]; }

private:
    static const Evaluator theEvaluator;
    static constexpr std::array<int, KINDS> pieceValues{0, 10, 45, 90, 40, 20, 20, 1500};
};

} // namespace kobal
