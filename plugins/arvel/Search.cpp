// The search of arvel::Engine, from the root down to the quiescence nodes.

#include "Engine.h"

#include "Generator.h"
#include "Killer.h"
#include "MoveGeneration.h"
#include "Rules.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace arvel {

namespace {

/// The best value of the root until its first move has been searched.
constexpr int NOTHING_SEARCHED = -NO_VALUE;

/// What a node returns when the search is stopped; the root ignores it.
constexpr int STOPPED_VALUE = -MATE_VALUE;

constexpr int NULL_MOVE_REDUCTION = 2;
constexpr int NULL_MOVE_MARGIN = 5;

/// The clock is read once in so many stop tests.
constexpr int POLL_INTERVAL = 8192;

// Being mated at ply 3 scores -997 and at ply 5 -995, so the loser prefers the longer line and,
// with the sign reversed, the winner the shorter one.
constexpr int mated_value(int ply)
{
    return ply - MATE_VALUE;
}

} // namespace

// Deepens one iteration at a time. The root's children are searched at the full iteration depth,
// not one less, so the last iteration, m_depth_limit - 1, still looks m_depth_limit plies ahead
// before the quiescence search.
Move Engine::search(const std::set<Move>& banned)
{
    _start_search();
    std::vector<Move> moves = generate_root_move(m_xq, banned);

    Move best_move = NO_MOVE;
    for (int depth = 1; !m_stop && depth < m_depth_limit && now_time() < m_soft_deadline; ++depth) {
        if (moves.size() <= 1)
            return moves.empty() ? NO_MOVE : moves.front();
        // With the previous best move in front, an iteration cut short leaves either that move or
        // one that has just beaten it.
        if (const auto previous = std::ranges::find(moves, best_move); previous != moves.end())
            std::iter_swap(moves.begin(), previous);
        // A forced win or loss ends the deepening. So does an iteration in which no move could be
        // made, because NOTHING_SEARCHED is also beyond WIN_VALUE.
        if (std::abs(_search_root(depth, moves, best_move)) > WIN_VALUE)
            break;
        std::erase(moves, NO_MOVE);
    }
    return best_move;
}

void Engine::_start_search()
{
    m_statistics = {};
    m_poll_counter = 0;
    m_history.clear();
    m_hash_table.clear();
    _make_room(MAX_SEARCH_PLY);
    m_repetition_floor = 0;
    m_root_ply = m_ply;
}

/// One iteration. Moves that are not worth another one become NO_MOVE in the list.
int Engine::_search_root(int depth, std::vector<Move>& moves, Move& best_move)
{
    int best = NOTHING_SEARCHED;
    for (Move& move : moves) {
        if (!make_move(move)) {
            move = NO_MOVE;
            continue;
        }
        int score = 0;
        if (best == NOTHING_SEARCHED) {
            score = -full(depth, -MATE_VALUE, MATE_VALUE);
        } else {
            // Only asks whether the move beats the best. With a best of 30 the child gets the
            // window -31 to -30; if the answer is yes, a second search from -1000 to -30 finds the
            // real score.
            score = -full(depth, -best - 1, -best);
            if (score > best)
                score = -full(depth, -MATE_VALUE, -best);
        }
        unmake_move();

        // The score may rest on STOPPED_VALUE, so it is dropped, but only after the move has been
        // taken back.
        if (m_stop)
            break;
        if (score > best) {
            best = score;
            best_move = move;
            _report(move, depth, score);
        } else if (score < -WIN_VALUE) {
            // Later iterations skip a lost move. The best move never comes here, so the list keeps
            // it even when every move loses.
            move = NO_MOVE;
        }
    }
    return best;
}

void Engine::_report(Move move, int depth, int score)
{
    const Square source = move_source(move);
    const Square destination = move_destination(move);
    std::array<char, 64> line{};
    // Files become letters and rows stay digits: a move from square 19 to square 22 prints as
    // b2e2.
    std::snprintf(line.data(), line.size(), "info move %c%d%c%d depth %d score %d",
                  'a' + g_xs[source], g_ys[source], 'a' + g_xs[destination], g_ys[destination],
                  depth, score);
    writeline(line.data());
}

int Engine::full(int depth, int alpha, int beta)
{
    ++m_statistics.full_nodes;
    if (is_stop())
        return STOPPED_VALUE;

    const int ply = _search_ply();
    // Repetition depends on the path, which a hash record knows nothing about, so it has to be
    // tested before the probe.
    if (const int score = loop_value(ply); score != NO_VALUE)
        return score;
    // No result here can be worse than being mated on the spot. At ply 4 that is -996, which
    // already cuts off if beta is -997.
    if (mated_value(ply) >= beta)
        return mated_value(ply);
    if (ply == MAX_SEARCH_PLY)
        return value();

    // A side in check gets one more ply, and at least one, so such a node never drops into leaf,
    // where only captures are tried.
    if (_frame().trace.gave_check())
        depth = std::max(depth, 0) + 1;
    if (depth <= 0)
        return value() >= beta ? value() : leaf(alpha, beta);

    // The searches below may overwrite this record while the reference is held. What is needed
    // from it is therefore copied out by the probe, and the result is stored at the very end.
    Record& record = m_hash_table.record(_frame().sum.key, m_xq.player());
    Move hash_move = NO_MOVE;
    if (const int score = record.probe(m_xq, depth, ply, alpha, beta, hash_move, _frame().sum.lock);
        score != NO_VALUE) {
        ++m_statistics.hash_hits;
        return score;
    }

    // The children of this node share these killers; those left by the children of another node at
    // this ply are cleared out.
    killers[ply + 1].clear();

    if (const int score = _null_move_value(depth, beta); score != NO_VALUE)
        return score;
    return _search_moves(depth, alpha, beta, hash_move, record);
}

/// A value of at least beta if even passing is good enough, else NO_VALUE.
int Engine::_null_move_value(int depth, int beta)
{
    // Requiring a real move rules out two passes in a row. A side in check cannot pass, and near a
    // forced win or loss a pass would prove nothing.
    const Trace trace = _frame().trace;
    if (depth < NULL_MOVE_REDUCTION || !trace.is_real_move() || trace.gave_check() ||
        value() - beta < NULL_MOVE_MARGIN || std::abs(beta) >= WIN_VALUE)
        return NO_VALUE;

    // Where every real move does harm, passing would be trusted wrongly: verify first.
    const int reduced = depth - NULL_MOVE_REDUCTION;
    // This searches the same node again, which may itself try a null move. The recursion ends
    // because the depth shrinks, for example 6, 4, 2, 1, and below 2 no null move is tried.
    if (full(std::max(1, reduced), beta - 1, beta) <= beta)
        return NO_VALUE;

    ++m_statistics.null_move_tries;
    _make_null();
    const int score = -full(reduced, -beta, 1 - beta);
    _unmake_null();
    if (score < beta)
        return NO_VALUE;
    ++m_statistics.null_move_cuts;
    return score;
}

/// The move loop of a full-width node, and what the tables learn from it.
int Engine::_search_moves(int depth, int alpha, int beta, Move hash_move, Record& record)
{
    const int ply = _search_ply();
    // If no move can be made, this value stands: having no legal move loses, in check or not.
    int best = mated_value(ply);
    Move best_move = NO_MOVE;
    bool raised_alpha = false;

    Generator generator(m_xq, hash_move, killers[ply], m_history);
    for (Move move = generator.next(); move != NO_MOVE; move = generator.next()) {
        if (!make_move(move))
            continue;
        // Until a move raises alpha, each one gets the whole window. Afterwards, with alpha 20 and
        // beta 60, the child is first searched from -21 to -20, and a score of 35 calls for a
        // second search from -60 to -20.
        int score = raised_alpha ? -full(depth - 1, -alpha - 1, -alpha) : 0;
        if (!raised_alpha || (score > alpha && score < beta))
            score = -full(depth - 1, -beta, -alpha);
        unmake_move();

        if (score <= best)
            continue;
        best = score;
        best_move = move;
        if (score >= beta)
            break;
        if (score > alpha) {
            alpha = score;
            raised_alpha = true;
        }
    }

    // Must come before anything is learned: after a stop the scores of the children mean nothing
    // and would spoil the history, killers and hash table.
    if (is_stop())
        return STOPPED_VALUE;
    // Either no move could be made or none scored better than being mated here, as when each runs
    // into a perpetual check. There is no move to remember.
    if (best_move == NO_MOVE)
        return best;

    const bool is_cut_off = best >= beta;
    m_history.update_history(best_move, depth);
    // The move has been taken back, as is_good_cap needs. A good capture that causes a cutoff is
    // the one case kept out of the killers.
    if (!is_cut_off || !is_good_cap(m_xq, best_move))
        killers[ply].push(best_move);

    // With a window from 20 to 60, a best of 70 is stored as a lower bound, 35 as exact and 10 as
    // an upper bound.
    const Lock lock = _frame().sum.lock;
    if (is_cut_off)
        record.store_beta(depth, ply, best, best_move, lock);
    else if (raised_alpha)
        record.store_pv(depth, ply, best, best_move, lock);
    else
        record.store_alpha(depth, ply, best, best_move, lock);
    return best;
}

/// The node at depth 0. Unlike in quies, standing pat does not narrow the window.
int Engine::leaf(int alpha, int beta)
{
    ++m_statistics.leaf_nodes;
    // Needs no test for loops, checks or the ply limit, since full has made them all before coming
    // here.
    const int best = std::max(mated_value(_search_ply()), value());
    return _search_quiescence_moves(/*all_moves=*/false, best, alpha, beta);
}

int Engine::quies(int alpha, int beta)
{
    ++m_statistics.quiescence_nodes;
    const int ply = _search_ply();
    if (const int score = loop_value(ply); score != NO_VALUE)
        return score;
    int best = mated_value(ply);
    if (best >= beta)
        return best;
    if (ply == MAX_SEARCH_PLY)
        return value();

    // In check, standing pat is no option, so every move is tried and best stays at the mated
    // value if none can be made. Otherwise the static value is a floor, and running out of
    // captures does not mean mate.
    const bool in_check = _frame().trace.gave_check();
    if (!in_check) {
        const int stand_pat = value();
        if (stand_pat >= beta)
            return stand_pat;
        best = std::max(best, stand_pat);
        alpha = std::max(alpha, stand_pat);
    }
    return _search_quiescence_moves(/*all_moves=*/in_check, best, alpha, beta);
}

int Engine::_search_quiescence_moves(bool all_moves, int best, int alpha, int beta)
{
    MoveList moves;
    if (all_moves)
        generate_moves(m_xq, moves, m_history);
    else
        generate_capture_moves(m_xq, moves, m_history);

    for (Move move = moves.take_best(); move != NO_MOVE; move = moves.take_best()) {
        if (!make_move(move))
            continue;
        const int score = -quies(-beta, -alpha);
        unmake_move();

        // A cutoff returns beta itself, not the higher score, whereas a node that fails low may
        // return less than alpha.
        if (score >= beta)
            return beta;
        if (score > best) {
            best = score;
            alpha = std::max(alpha, score);
        }
    }
    return best;
}

bool Engine::is_stop()
{
    // The counter runs on across nodes, so the first poll comes with the 8191st call and then one
    // follows every 8192 calls. Once set, m_stop stays set for the rest of the search.
    m_poll_counter = (m_poll_counter + 1) % POLL_INTERVAL;
    if (m_poll_counter == POLL_INTERVAL - 1)
        _poll();
    return m_stop;
}

void Engine::_poll()
{
    // Takes in all waiting lines, so that a stop behind other commands is seen at once. Commands
    // not listed here are read and dropped.
    while (readable()) {
        const std::string command = readline();
        if (command == "isready")
            writeline("readyok");
        else if (command == "stop")
            m_stop = true;
        else if (command == "ponderhit")
            m_ponder = false;
    }
    // The deadline does not count while pondering. It is tested after the commands, so a ponderhit
    // that arrives past the deadline stops the search in the same poll.
    if (!m_ponder && now_time() >= m_hard_deadline)
        m_stop = true;
}

} // namespace arvel
