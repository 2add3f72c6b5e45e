// What the evaluation adds to the running piece-square balance.
#pragma once

#include "penorak/Position.h"

namespace penorak {

/// The parts of an evaluation, which the progress line shows one by one.
struct EvaluationTerms
{
    int redKingFile = 0;   ///< From Red's view.
    int blackKingFile = 0; ///< From Red's view.
    int redMaterial = 0;
    int blackMaterial = 0;
};

EvaluationTerms EvaluateTerms(const Position& position);

/// King-file safety plus material balance, from that colour's view.
int Evaluate(const Position& position, Colour colour);

} // namespace penorak
