#include "CompareMovesInBoard.h"

#include "Evaluator.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace kobal {

namespace {

// Each criterion outweighs everything that the lesser ones can add up to.
constexpr int VICTIM_WEIGHT = 1 << 12;
constexpr int KING_MOVE_PENALTY = VICTIM_WEIGHT * VICTIM_WEIGHT;
constexpr int FIRST_LISTED_RANK = std::numeric_limits<int>::min();

struct RankedMove
{
    int rank = 0;
    Move move;
};

} // namespace

/// The lower, the earlier.
int CompareMovesInBoard::rankOf(const Move& move) const
{
    // From the back, since a move that is listed twice takes its later place.
    for (int place = static_cast<int>(m_moveOrdering.size()) - 1; place >= 0; --place)
        if (m_moveOrdering[place] == move)
            return FIRST_LISTED_RANK + place;

    const Evaluator& evaluator = Evaluator::defaultEvaluator();
    const piece mover = m_board.pieceAt(move.origin());
    const int moverValue = evaluator.pieceValue(mover);
    const int victimValue = evaluator.pieceValue(m_board.pieceAt(move.destination()));
    return (mover == piece::King ? KING_MOVE_PENALTY : 0) - victimValue * VICTIM_WEIGHT +
           (victimValue > 0 ? moverValue : -moverValue);
}

void CompareMovesInBoard::sort(MoveList& moves) const
{
    std::vector<RankedMove> ranked(moves.size());
    std::ranges::transform(moves, ranked.begin(), [this](const Move& move) {
        return RankedMove{rankOf(move), move};
    });
    std::ranges::stable_sort(ranked, {}, &RankedMove::rank);
    std::ranges::transform(ranked, moves.begin(), &RankedMove::move);
}

} // namespace kobal
