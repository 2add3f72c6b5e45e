#pragma once

#include "HashTable.h"
#include "History.h"
#include "PositionData.h"
#include "Score.h"
#include "Trace.h"
#include "XQ.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace arvel {

/// Wall-clock seconds since the epoch, to the microsecond.
double now_time();

/// Counts of the last search.
struct Statistics
{
    std::uint64_t full_nodes = 0;
    std::uint64_t leaf_nodes = 0;
    std::uint64_t quiescence_nodes = 0;
    std::uint64_t hash_hits = 0;
    std::uint64_t null_move_tries = 0;
    std::uint64_t null_move_cuts = 0;
};

/// One game and the search for its next move: iterative deepening of a principal-variation search
/// with a hash table, check extension, verified null move and quiescence. Engine.cpp keeps the
/// game, Search.cpp searches it.
///
/// The adapter owns it. It runs on the caller's thread.
class Engine
{
public:
    /// Allocates the hash table and sets up the start position.
    Engine();
    virtual ~Engine() = default;

    // The lines of a command-line front end. The plug-in has none.
    virtual bool readable() { return false; }
    virtual std::string readline() { return {}; }
    virtual void writeline(std::string_view /*line*/) {}

    /// Keeps the current position when the text is unreadable or lacks a king.
    bool load(std::string_view fen);
    void setxq(const XQ& xq);
    const XQ& xq() const { return m_xq; }

    /// Refuses, with nothing changed, all but a legal move of the side to move.
    bool make_move(Move move);
    void unmake_move();

    /// The static value for the side to move.
    int value() const;

    /// The score of a position that also stood four plies ago, else NO_VALUE. The ply is the
    /// distance from the root.
    int loop_value(int ply) const;

    /// The flag starts out set and stays set once a search was stopped.
    void set_stop(bool stop) { m_stop = stop; }
    /// While pondering, the hard deadline does not apply.
    void set_ponder(bool ponder) { m_ponder = ponder; }
    /// Iterations run while their depth is below the limit.
    void set_depth_limit(int limit) { m_depth_limit = limit; }
    /// As now_time counts: no iteration starts after the soft one, none goes on after the hard one.
    void set_deadlines(double soft, double hard);

    /// The best move that is not banned; NO_MOVE when there is no legal one.
    Move search(const std::set<Move>& banned);
    const Statistics& statistics() const { return m_statistics; }

private:
    static constexpr int STACK_SIZE = 512;
    static constexpr int HASH_SIZE_BITS = 21;
    static constexpr int DEFAULT_DEPTH_LIMIT = 8;

    /// A position of the game or of the line being searched.
    struct Frame
    {
        PositionSum sum;
        Trace trace;
    };

    const Frame& _frame(int plies_ago = 0) const { return m_stack[m_ply - plies_ago]; }
    int _search_ply() const { return m_ply - m_root_ply; }
    void _make_room(int plies);
    void _make_null();
    void _unmake_null();

    void _start_search();
    int _search_root(int depth, std::vector<Move>& moves, Move& best_move);
    void _report(Move move, int depth, int score);

    int full(int depth, int alpha, int beta);
    int _null_move_value(int depth, int beta);
    int _search_moves(int depth, int alpha, int beta, Move hash_move, Record& record);

    int leaf(int alpha, int beta);
    int quies(int alpha, int beta);
    int _search_quiescence_moves(bool all_moves, int best, int alpha, int beta);

    bool is_stop();
    void _poll();

    bool m_stop = true;
    bool m_ponder = false;
    int m_depth_limit = DEFAULT_DEPTH_LIMIT;
    double m_soft_deadline = 0;
    double m_hard_deadline = 0;

    XQ m_xq;
    int m_ply = 0; ///< The current position's place in the stack.
    int m_root_ply = -1;
    int m_repetition_floor = 0; ///< No repetition reaches back past a null move.
    std::array<Frame, STACK_SIZE> m_stack;

    History m_history;
    HashTable m_hash_table{HASH_SIZE_BITS};
    int m_poll_counter = 0;
    Statistics m_statistics;
};

} // namespace arvel
