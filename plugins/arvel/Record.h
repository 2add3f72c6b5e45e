#pragma once

#include "Move.h"
#include "XQ.h"

namespace arvel {

/// Tells apart the positions whose keys lead to the same record.
using Lock = std::uint64_t;

/// What an earlier visit found out about a position. Wins and losses are kept by their distance
/// from that position and handed back by their distance from the root.
class Record
{
public:
    /// The value if it settles a node of this depth and window, else NO_VALUE. Either way, the
    /// move is the best one known, or NO_MOVE when the record is about another position.
    int probe(const XQ& xq, int depth, int ply, int alpha, int beta, Move& move, Lock lock) const;

    // An upper bound, a lower bound and an exact value. None replaces a deeper record of the
    // current search.
    void store_alpha(int depth, int ply, int value, Move move, Lock lock);
    void store_beta(int depth, int ply, int value, Move move, Lock lock);
    void store_pv(int depth, int ply, int value, Move move, Lock lock);

    /// A record serves the search after its own and is then dropped.
    void age()
    {
        // Most records are empty; not writing to those halves the memory traffic.
        if (m_flag != Empty)
            m_flag = _is_current() ? _bound() : Empty;
    }

private:
    enum Bound : std::uint8_t
    {
        Empty,
        Upper,
        Lower,
        Exact
    };

    static constexpr std::uint8_t BOUND_MASK = 0b011;
    static constexpr std::uint8_t CURRENT_SEARCH = 0b100;

    Bound _bound() const { return static_cast<Bound>(m_flag & BOUND_MASK); }
    bool _is_current() const { return (m_flag & CURRENT_SEARCH) != 0; }
    void _store(Bound bound, int depth, int value, Move move, Lock lock);

    Lock m_lock = 0;
    std::uint8_t m_depth = 0;
    std::uint8_t m_flag = Empty;
    std::uint16_t m_move = NO_MOVE;
    std::int32_t m_value = 0;
};

static_assert(sizeof(Record) == 16);

} // namespace arvel
