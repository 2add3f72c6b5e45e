#pragma once

#include "penorak/MoveGeneration.h"

#include <array>

namespace penorak {

/// The last two quiet moves that caused a cut-off at one level, the newer first.
using Killers = std::array<Move, 2>;

/// Orders one node's moves in place while they are searched, once for each iteration. The list
/// begins with its ordered part: the captures and the quiet moves that have been promoted to it.
class MovePicker
{
public:
    MovePicker(const MoveList& moves, const Killers& killers)
        : m_first(moves.first),
          m_orderedEnd(moves.firstQuiet),
          m_last(moves.last),
          m_next(moves.first),
          m_killers(killers)
    {}

    /// Brings the hash move into the ordered part. False when it is not among the moves.
    bool PromoteHashMove(Move hashMove);

    /// Makes a move of the list the first one of the following iterations.
    void MoveToFront(Move move);

    void StartIteration()
    {
        m_next = m_first;
        m_stage = Stage::FirstKiller;
    }

    /// None at the end of the list.
    Move Next();

    /// Whether the move picked last lies beyond the ordered part.
    bool PickedQuietMove() const { return m_next > m_orderedEnd; }

    /// Whether the move picked last came after all the ordering stages.
    bool PickedLateMove() const { return m_stage == Stage::Late; }

private:
    /// What happens when the next quiet move is asked for.
    enum class Stage
    {
        FirstKiller,  ///< Either killer is looked for.
        SecondKiller, ///< The other one is looked for.
        Sort,         ///< The best of the rest are sorted.
        Sorted,       ///< The first of those has been picked; the next move is a late one.
        Late
    };

    void _OrderQuietMove();
    bool _BringKillerForward();
    void _SortBestQuietMoves();

    Move* m_first;
    Move* m_orderedEnd;
    Move* m_last;
    Move* m_next;
    const Killers& m_killers;
    Stage m_stage = Stage::FirstKiller;
    bool m_frontIsFixed = false;
};

/// The descending comparison of move words.
constexpr bool comp(Move left, Move right)
{
    return left.Word() > right.Word();
}

inline Move MovePicker::Next()
{
    if (m_next == m_last)
        return {};
    if (m_next >= m_orderedEnd)
        _OrderQuietMove();
    else if (m_next != m_first || !m_frontIsFixed)
        std::iter_swap(m_next, std::min_element(m_next, m_orderedEnd, comp));
    return *m_next++;
}

} // namespace penorak
