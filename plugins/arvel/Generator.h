#pragma once

#include "History.h"
#include "Killer.h"
#include "MoveList.h"
#include "XQ.h"

namespace arvel {

/// Hands out the moves of one full-width node, the most promising first, and generates none until
/// the hash move has failed. The hash move and the killers may come up a second time.
///
/// It lives on the node's stack; the board must be the same again at each call of next.
class Generator
{
public:
    Generator(const XQ& xq, Move hash_move, const Killer& killer, const History& history)
        : m_xq(xq),
          m_killer(killer),
          m_history(history),
          m_hash_move(hash_move)
    {}

    /// A pseudo-legal move without its score; NO_MOVE when all have been handed out.
    Move next();

private:
    enum class Stage
    {
        HashMove,
        Generate,
        GoodCaptures,
        Killers,
        Rest
    };

    Move _next_good_capture();
    Move _next_killer();

    const XQ& m_xq;
    const Killer& m_killer;
    const History& m_history;
    Move m_hash_move;
    Stage m_stage = Stage::HashMove;
    std::size_t m_capture_index = 0;
    std::size_t m_killer_slot = 0;
    MoveList m_list;
};

} // namespace arvel
