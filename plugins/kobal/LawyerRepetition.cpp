// The Lawyer's rules on perpetual check and perpetual chase.
#include "Evaluator.h"
#include "Lawyer.h"

#include <algorithm>

namespace kobal {

namespace {

/// Takes back the last moves of the game and plays them again, with a look after each.
template <class Visitor>
void replay(Board& board, const MoveList& lastMoves, Visitor afterMove)
{
    // The whole cycle is taken back before the first visit. `lastMoves` must therefore be a copy,
    // not a view of the board's history, which shrinks here.
    for (std::size_t i = 0; i < lastMoves.size(); ++i)
        board.unmakeMove();
    for (Move move : lastMoves) {
        // Read before the move is played, since playing it passes the turn.
        const color mover = board.sideToMove();
        board.makeMove(move);
        afterMove(move, mover);
    }
}

} // namespace

void Lawyer::boardChanged(const Board& board, BoardChange change)
{
    switch (change) {
    case BoardChange::MoveMade:
        m_keysAfterMoves.push_back(board.keys());
        break;
    case BoardChange::MoveUnmade:
        // The move may have been played before this lawyer began to observe.
        if (!m_keysAfterMoves.empty())
            m_keysAfterMoves.pop_back();
        break;
    case BoardChange::PositionSet:
        // Keys from the former game have no counterpart in the new history, which lastCycle counts
        // back through.
        m_keysAfterMoves.clear();
        break;
    }
}

color Lawyer::gameWonByPCheck()
{
    return winnerAgainst(&Lawyer::checksThroughout);
}

color Lawyer::gameWonByChase()
{
    return winnerAgainst(&Lawyer::chasesThroughout);
}

/// The moves since the position last arose; none when it is new.
MoveList Lawyer::lastCycle() const
{
    if (m_keysAfterMoves.empty())
        return {};
    const auto now = m_keysAfterMoves.rbegin();
    // The search starts one before the newest key, which would otherwise match itself, and stops
    // at the latest earlier occurrence. With keys a b c d a the distance is 4, so the last four
    // moves form the cycle.
    const auto before = std::find(now + 1, m_keysAfterMoves.rend(), *now);
    if (before == m_keysAfterMoves.rend())
        return {};
    const auto end = m_board.history().end();
    return {end - (before - now), end};
}

color Lawyer::winnerAgainst(Offence offence)
{
    const MoveList cycle = lastCycle();
    const color side = m_board.sideToMove();
    // The side to move wins if the opponent offended and it did not do the same; when both did,
    // nobody wins.
    const bool won = !cycle.empty() && (this->*offence)(cycle, opponentOf(side)) &&
                     !(this->*offence)(cycle, side);
    return won ? side : color::None;
}

bool Lawyer::checksThroughout(const MoveList& cycle, color offender)
{
    bool always = true;
    // After a move the turn is with the other side, so inCheck() asks whether the mover gave
    // check. A failure is noted rather than ending the replay, which must run through to restore
    // the position.
    replay(m_board, cycle, [&](const Move& /*move*/, color mover) {
        if (mover == offender && !inCheck())
            always = false;
    });
    return always;
}

bool Lawyer::chasesThroughout(const MoveList& cycle, color offender)
{
    // Squares of the pieces threatened by every offender's move so far, starting from all squares.
    // If 40 is chased and its piece flees to 41, the mark moves along; a next threat to 41 and 10
    // then leaves 41.
    SquareSet chased = SquareSet().set();
    replay(m_board, cycle, [&](const Move& move, color mover) {
        if (mover == offender) {
            chased &= threatsOfLastMove();
        } else {
            const bool flees = chased[move.origin()];
            chased.reset(move.origin()).set(move.destination(), flees);
        }
    });
    return chased.any();
}

/// The pieces, kings aside, that the piece just moved could take with profit.
Lawyer::SquareSet Lawyer::threatsOfLastMove()
{
    const Move last = m_board.history().back();
    SquareSet threatened;
    if (last.isNull())
        return threatened;

    // Passing returns the turn to the side that just moved, as generating its legal captures and
    // weighing them both require.
    m_board.makeNullMove();
    MoveList moves;
    generateMoves(moves, last.destination(), true);
    for (const Move& move : moves) {
        const piece victim = m_board.pieceAt(move.destination());
        if (victim != piece::Empty && victim != piece::King && winsMaterial(move))
            threatened.set(move.destination());
    }
    m_board.unmakeNullMove();
    return threatened;
}

bool Lawyer::winsMaterial(Move capture)
{
    const Evaluator& evaluator = Evaluator::defaultEvaluator();
    const int before = evaluator.evaluateMaterial(m_board);

    m_board.makeMove(capture);
    // The evaluation is taken from the side to move, hence the minus after the turn has changed.
    int after = -evaluator.evaluateMaterial(m_board);
    MoveList replies;
    generateMoves(replies, true);
    const int square = capture.destination();
    // One recapture is counted, at the capturer's full value. If a piece worth 4 is taken by one
    // worth 9, the balance changes by 4 - 9 = -5 when guarded and by 4 when not. An even trade
    // fails the strict comparison below.
    if (std::ranges::find(replies, square, &Move::destination) != replies.end())
        after -= evaluator.pieceValue(m_board.pieceAt(square));
    m_board.unmakeMove();

    return after > before;
}

} // namespace kobal
