/*
 * Lets a result found at one distance from the root serve the same position at another. The store
 * functions make a value relative to the position and pass it to _store, which keeps deeper
 * records of the current search; probe checks lock and move, then reverses the shift.
 */
#include "Record.h"

#include "Rules.h"
#include "Score.h"

namespace arvel {

namespace {

int to_stored(int value, int ply)
{
    // A perpetual check belongs to the path, not to the position.
    if (value > MATE_VALUE || value < -MATE_VALUE)
        return NO_VALUE;
    // A win worth 993 at ply 3 is stored as 996, and probe at ply 5 returns 991: the mate is still
    // four plies away from the position.
    if (value > WIN_VALUE)
        return value + ply;
    if (value < -WIN_VALUE)
        return value - ply;
    return value;
}

} // namespace

int Record::probe(const XQ& xq, int depth, int ply, int alpha, int beta, Move& move,
                  Lock lock) const
{
    const bool is_hit = _bound() != Empty && m_lock == lock &&
                        is_legal_move(xq, move_source(m_move), move_destination(m_move));
    move = is_hit ? m_move : NO_MOVE;
    if (!is_hit || m_value == NO_VALUE)
        return NO_VALUE;

    if (m_value > WIN_VALUE)
        return m_value - ply;
    if (m_value < -WIN_VALUE)
        return m_value + ply;

    const bool settles = _bound() == Exact || (_bound() == Lower && m_value >= beta) ||
                         (_bound() == Upper && m_value <= alpha);
    return m_depth >= depth && settles ? m_value : NO_VALUE;
}

// probe takes any win or loss as proven, and "at most a win" or "at least a loss" proves nothing.

void Record::store_alpha(int depth, int ply, int value, Move move, Lock lock)
{
    _store(Upper, depth, value > WIN_VALUE ? NO_VALUE : to_stored(value, ply), move, lock);
}

void Record::store_beta(int depth, int ply, int value, Move move, Lock lock)
{
    _store(Lower, depth, value < -WIN_VALUE ? NO_VALUE : to_stored(value, ply), move, lock);
}

void Record::store_pv(int depth, int ply, int value, Move move, Lock lock)
{
    _store(Exact, depth, to_stored(value, ply), move, lock);
}

void Record::_store(Bound bound, int depth, int value, Move move, Lock lock)
{
    // An equally deep result replaces the old one, and a record left from an earlier search yields
    // to any depth.
    if (_is_current() && m_depth > depth)
        return;
    m_lock = lock;
    m_depth = depth;
    m_flag = bound | CURRENT_SEARCH;
    m_move = without_score(move);
    m_value = value;
}

} // namespace arvel
