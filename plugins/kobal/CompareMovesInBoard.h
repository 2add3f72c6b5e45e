#pragma once

#include "Board.h"
#include "Move.h"

namespace kobal {

/// The order in which a node tries its moves: those on the move-ordering list first, in its order,
/// and king moves last. Between them the greater victim goes first; then the cheaper capturer or,
/// among quiet moves, the stronger piece. It refers to the board and the list that it is given.
class CompareMovesInBoard
{
public:
    CompareMovesInBoard(const Board& board, const MoveList& moveOrdering)
        : m_board(board),
          m_moveOrdering(moveOrdering)
    {}

    /// True when the first move goes before the second.
    bool operator()(const Move& first, const Move& second) const
    {
        return rankOf(first) < rankOf(second);
    }

    /// A stable sort by this order that looks at each move only once.
    void sort(MoveList& moves) const;

private:
    int rankOf(const Move& move) const;

    const Board& m_board;
    const MoveList& m_moveOrdering;
};

} // namespace kobal
