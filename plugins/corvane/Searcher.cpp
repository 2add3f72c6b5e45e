/*
 * Chooses a move by searching ever deeper from the current position. SearchMain clears the tables
 * and tries the book, and otherwise _Deepen calls SearchRoot, whose best move is tried first in
 * the next iteration. Below the root SearchFull looks for a value that needs no moves,
 * _SearchMoves tries them, and SearchQuiesc takes over when the depth is used up. Values are
 * negated from ply to ply, and each move made on the shared position is undone before the next.
 */
#include "corvane/Searcher.h"

#include <algorithm>

namespace Corvane {
namespace {

constexpr int NULL_MOVE_REDUCTION = 2;
constexpr int BOOK_REPETITIONS = 3;

/// Lower than the value of any move.
constexpr int NO_MOVE_YET = -MATE_VALUE;

/// From -7 to 7, so that the engine does not always choose alike among nearly equal moves.
int RootNoise()
{
    constexpr int MASK = 7;
    const int added = std::rand() & MASK;
    return added - (std::rand() & MASK);
}

} // namespace

Move Searcher::SearchMain(int depthLimit, int timeLimit)
{
    m_tables.history.fill(0);
    m_tables.killers.fill({});
    m_tables.hashTable.Clear();
    const std::clock_t start = std::clock();
    m_position.BecomeRoot();

    // Without a legal move the first iteration finds the mate at once, and says so.
    m_tables.result = _BookMove();
    // _CountLegalMoves leaves the last legal move in the result, so a sole move is returned
    // without a search, and otherwise the root starts with it.
    if (m_tables.result == NO_MOVE && _CountLegalMoves() != 1)
        _Deepen(depthLimit, timeLimit, start);
    return m_tables.result;
}

Move Searcher::_BookMove()
{
    const Move move = m_tables.book.SearchBook(m_position);
    if (move == NO_MOVE || !m_position.MakeMove(move))
        return NO_MOVE;
    // The test needs the move on the board: it rejects a move to a position that has already
    // occurred three times.
    const bool repeats = m_position.RepStatus(BOOK_REPETITIONS) != 0;
    m_position.UndoMakeMove();
    return repeats ? NO_MOVE : move;
}

/// Leaves the last of them as the result.
int Searcher::_CountLegalMoves()
{
    MoveList moves;
    m_position.GenerateMoves(moves);
    int count = 0;
    for (const Move move : moves) {
        if (!m_position.MakeMove(move))
            continue;
        m_position.UndoMakeMove();
        m_tables.result = move;
        ++count;
    }
    return count;
}

void Searcher::_Deepen(int depthLimit, int timeLimit, std::clock_t start)
{
    constexpr const char* REPORTER = "SearchMain";
    int depth = 0;
    while (depth < depthLimit) {
        if (std::abs(SearchRoot(++depth)) > WIN_VALUE)
            break;
        const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
        std::fprintf(m_progress, "%s: Search depth DONE = [%d]. elapse=[%.02f]\n", REPORTER, depth,
                     seconds);
        // The seconds are truncated, so a limit of 5 ends the loop from 6.0 seconds on, not at
        // 5.9.
        if (static_cast<int>(seconds) > timeLimit)
            break;
        std::fprintf(m_progress, "%s: Search depth START = [%d].\n", REPORTER, depth + 1);
    }
    std::fprintf(m_progress, "%s: Search depth = *** [%d].\n", REPORTER, depth);
}

int Searcher::SearchRoot(int depth)
{
    int best = NO_MOVE_YET;
    SortStruct picker(m_position, m_tables.history);
    picker.Init(m_tables.result, m_tables.killers[m_position.Distance()]);
    for (Move move = picker.Next(); move != NO_MOVE; move = picker.Next()) {
        if (!m_position.MakeMove(move))
            continue;
        const int newDepth = _DepthAfterMove(depth);
        const int value = best == NO_MOVE_YET
                              ? -SearchFull(-MATE_VALUE, MATE_VALUE, newDepth, NullMove::Forbidden)
                              : _SearchLaterMove(best, MATE_VALUE, newDepth, NullMove::Forbidden);
        m_position.UndoMakeMove();
        if (value > best) {
            // The noise shifts the mark for later moves: 30 with noise 4 becomes 34, which the
            // next move must exceed. Decided values get none, as they encode the distance to the
            // end.
            best = std::abs(value) < WIN_VALUE ? value + RootNoise() : value;
            m_tables.result = move;
        }
    }
    m_tables.hashTable.RecordHash(m_position, Bound::Exact, best, depth, m_tables.result);
    SetBestMove(m_tables.result, depth);
    return best;
}

int Searcher::SearchFull(int alpha, int beta, int depth, NullMove nullMove)
{
    if (depth <= 0)
        return SearchQuiesc(alpha, beta);
    ++m_nodes;
    m_tables.hashTable.Prefetch(m_position);
    // This comes before the hash table because a repetition depends on the moves played, not on
    // the board alone. It also ends the line at distance 64, before the killers, which have
    // entries 0 to 63, are indexed.
    if (const std::optional<int> value = _ValueWithoutSearch())
        return *value;

    Move hashMove = NO_MOVE;
    const int known = m_tables.hashTable.ProbeHash(m_position, alpha, beta, depth, hashMove);
    if (known > HashTable::NO_VALUE)
        return known;

    if (nullMove == NullMove::Allowed && !m_position.InCheck() && m_position.NullOkay()) {
        if (const int value = _NullMoveValue(beta, depth); value >= beta)
            return value;
    }
    return _SearchMoves(alpha, beta, depth, hashMove);
}

/// A line ends at a repetition and at the greatest distance.
std::optional<int> Searcher::_ValueWithoutSearch() const
{
    if (const int status = m_position.RepStatus(); status != 0)
        return m_position.RepValue(status);
    if (m_position.Distance() == LIMIT_DEPTH)
        return m_position.Evaluate();
    return std::nullopt;
}

int Searcher::_NullMoveValue(int beta, int depth)
{
    m_position.NullMove();
    // The window is one wide, since only reaching beta matters. At depth 5 the reply is searched
    // to depth 2; at 3 or less it goes straight to quiescence.
    const int value =
        -SearchFull(-beta, 1 - beta, depth - 1 - NULL_MOVE_REDUCTION, NullMove::Forbidden);
    m_position.UndoNullMove();
    return value;
}

int Searcher::_SearchMoves(int alpha, int beta, int depth, Move hashMove)
{
    Bound bound = Bound::Upper;
    int best = NO_MOVE_YET;
    Move bestMove = NO_MOVE;
    SortStruct picker(m_position, m_tables.history);
    picker.Init(hashMove, m_tables.killers[m_position.Distance()]);
    for (Move move = picker.Next(); move != NO_MOVE; move = picker.Next()) {
        if (!m_position.MakeMove(move))
            continue;
        const int newDepth = _DepthAfterMove(depth);
        const int value = best == NO_MOVE_YET
                              ? -SearchFull(-beta, -alpha, newDepth)
                              : _SearchLaterMove(alpha, beta, newDepth, NullMove::Allowed);
        m_position.UndoMakeMove();

        best = std::max(best, value);
        if (value >= beta) {
            bound = Bound::Lower;
            bestMove = move;
            break;
        }
        if (value > alpha) {
            bound = Bound::Exact;
            bestMove = move;
            alpha = value;
        }
    }

    // This holds only when every move was refused, and it counts as mate whether or not the king
    // is in check. Later mates are less bad: -9998 at distance 2, -9996 at distance 4.
    if (best == NO_MOVE_YET)
        return _MatedValue();
    m_tables.hashTable.RecordHash(m_position, bound, best, depth, bestMove);
    if (bestMove != NO_MOVE)
        SetBestMove(bestMove, depth);
    return best;
}

/// The value of the move just made. Most moves after the first are worse, and a null window proves
/// that cheaply.
int Searcher::_SearchLaterMove(int alpha, int beta, int depth, NullMove inFullWindow)
{
    // With alpha 30 and beta 80 the window is 30 to 31: a result of 30 or less stands, 50 is
    // searched again for its exact value, and 80 or more stands as a cut-off.
    const int value = -SearchFull(-alpha - 1, -alpha, depth);
    return value > alpha && value < beta ? -SearchFull(-beta, -alpha, depth, inFullWindow) : value;
}

/// A move that gives check costs no depth.
int Searcher::_DepthAfterMove(int depth) const
{
    return m_position.InCheck() ? depth : depth - 1;
}

int Searcher::SearchQuiesc(int alpha, int beta)
{
    ++m_nodes;
    if (const std::optional<int> value = _ValueWithoutSearch())
        return *value;

    int best = NO_MOVE_YET;
    MoveList moves;
    // In check all moves are tried and there is no evaluation to fall back on; otherwise it is the
    // floor, as no capture is compulsory. Captures run out, and lines of checks end at a
    // repetition or at distance 64.
    if (m_position.InCheck()) {
        m_position.GenerateMoves(moves);
        moves.Sort(CompareHistory{m_tables.history});
    } else {
        best = m_position.Evaluate();
        if (best >= beta)
            return best;
        m_position.GenerateMoves(moves, MoveSet::CapturesOnly);
        moves.Sort(CompareMvvLva{m_position});
    }

    for (const Move move : moves) {
        if (!m_position.MakeMove(move))
            continue;
        const int value = -SearchQuiesc(-beta, -std::max(alpha, best));
        m_position.UndoMakeMove();
        if (value >= beta)
            return value;
        best = std::max(best, value);
    }
    return best == NO_MOVE_YET ? _MatedValue() : best;
}

void Searcher::SetBestMove(Move move, int depth)
{
    // Squaring favours moves proven by deep searches: depth 6 adds 36, depth 2 only 4. The move
    // must be undone already, so that the distance picks this node's killers.
    m_tables.history[move] += depth * depth;
    Killers& killers = m_tables.killers[m_position.Distance()];
    if (killers[0] != move)
        killers = {move, killers[0]};
}

} // namespace Corvane
