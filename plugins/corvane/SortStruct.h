// Move ordering.
#pragma once

#include "corvane/PositionStruct.h"

namespace Corvane {

/// How well each move has done so far in the search.
using History = std::array<int, MOVE_CODES>;

/// The last two best moves at one distance from the root, the newer first.
using Killers = std::array<Move, 2>;

inline constexpr std::array<int, KINDS> cucMvvLva{5, 1, 1, 3, 4, 3, 2};

/// Ranks a capture: the most valuable victim first, and then the least valuable attacker.
inline int MvvLva(const PositionStruct& position, Move move)
{
    constexpr int VICTIM_WEIGHT = 8;
    return VICTIM_WEIGHT * cucMvvLva[KindOf(position.At(Destination(move)))] -
           cucMvvLva[KindOf(position.At(Source(move)))];
}

struct CompareMvvLva
{
    const PositionStruct& position;

    bool operator()(Move left, Move right) const
    {
        return MvvLva(position, left) > MvvLva(position, right);
    }
};

struct CompareHistory
{
    const History& history;

    bool operator()(Move left, Move right) const { return history[left] > history[right]; }
};

/// Hands out one node's moves in stages, so that an early cut-off saves generating them.
class SortStruct
{
public:
    SortStruct(const PositionStruct& position, const History& history)
        : m_position(position),
          m_history(history)
    {}

    /// The hash move, unless it is NO_MOVE, is trusted to be pseudo-legal.
    void Init(Move hashMove, const Killers& killers);

    /// NO_MOVE when all have been handed out.
    Move Next();

private:
    enum class Phase
    {
        HashMove,
        FirstKiller,
        SecondKiller,
        Generate,
        Rest
    };

    bool _IsPlayableKiller(Move killer) const;

    const PositionStruct& m_position;
    const History& m_history;
    Move m_hashMove = NO_MOVE;
    Killers m_killers{};
    Phase m_phase = Phase::HashMove;
    int m_index = 0;
    MoveList m_moves;
};

} // namespace Corvane
