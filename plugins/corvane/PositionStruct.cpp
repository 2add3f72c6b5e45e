/*
 * Keeps the board, sums, hash key, occupied squares and king squares in step while moves are
 * played and taken back. Single pieces change through AddPiece and DelPiece, and MakeMove records
 * what UndoMakeMove needs. The same record serves the repetition test, so plies must be undone in
 * reverse order.
 */
#include "corvane/PositionStruct.h"

#include "corvane/Score.h"

#include <algorithm>

namespace Corvane {

void PositionStruct::ClearBoard()
{
    *this = PositionStruct();
}

void PositionStruct::SetIrrev()
{
    // The NO_MOVE here stops RepStatus, and InCheck can read this entry before any move is played.
    // Board and side must be final by now, as the check and the key are taken from them.
    m_moveList[0] = {NO_MOVE, EMPTY, Checked(), m_key.key};
    m_moveCount = 1;
}

inline void PositionStruct::AddPiece(Square square, Piece piece)
{
    const Side side = SideOf(piece);
    m_squares[square] = piece;
    m_sums[side] += ValueOf(piece, square);
    m_key ^= Zobrist.Of(piece, square);
    // Toggling flips the bit, so the piece must not be on the square already.
    m_occupied[side].Toggle(square);
    if (KindOf(piece) == KING)
        m_kings[side] = square;
}

inline void PositionStruct::DelPiece(Square square, Piece piece)
{
    const Side side = SideOf(piece);
    m_squares[square] = EMPTY;
    m_sums[side] -= ValueOf(piece, square);
    m_key ^= Zobrist.Of(piece, square);
    m_occupied[side].Toggle(square);
    if (KindOf(piece) == KING)
        m_kings[side] = NO_SQUARE;
}

inline Piece PositionStruct::MovePiece(Move move)
{
    const Piece mover = At(Source(move));
    const Piece captured = At(Destination(move));
    // The victim goes first: DelPiece empties the square, and after the mover's arrival it would
    // wipe out the mover.
    if (captured != EMPTY)
        DelPiece(Destination(move), captured);
    DelPiece(Source(move), mover);
    AddPiece(Destination(move), mover);
    return captured;
}

inline void PositionStruct::UndoMovePiece(Move move, Piece captured)
{
    const Piece mover = At(Destination(move));
    DelPiece(Destination(move), mover);
    AddPiece(Source(move), mover);
    if (captured != EMPTY)
        AddPiece(Destination(move), captured);
}

inline void PositionStruct::ChangeSide()
{
    m_side = Opponent(m_side);
    m_key ^= Zobrist.side;
}

void PositionStruct::Startup(const StartingArray& pieces, Side toMove)
{
    ClearBoard();
    for (int row = 0; row < plugin::BOARD_ROWS; ++row) {
        for (int column = 0; column < plugin::BOARD_COLUMNS; ++column) {
            if (pieces[row][column] != EMPTY)
                AddPiece(SquareOf({column, row}), pieces[row][column]);
        }
    }
    if (toMove == BLACK)
        ChangeSide();
    SetIrrev();
}

void PositionStruct::Mirror(PositionStruct& target) const
{
    StartingArray pieces{};
    for (const SquareSet& squares : m_occupied) {
        squares.ForEachAscending([&](Square square) {
            const plugin::Point point = PointOf(Mirrored(square));
            pieces[point.row][point.column] = At(square);
        });
    }
    target.Startup(pieces, m_side);
}

void PositionStruct::BecomeRoot()
{
    constexpr int MOVES_KEPT = MAX_MOVES - LIMIT_DEPTH - 1;
    m_distance = 0;
    // With 191 moves kept, a count of 200 gives a surplus of 8: entries 9 to 199 move to 1 to 191
    // and the count becomes 192, which leaves room for 64 plies of search.
    const int surplus = m_moveCount - 1 - MOVES_KEPT;
    if (surplus <= 0)
        return;
    // The entry of the set-up stays, since it ends the search for repetitions.
    std::shift_left(m_moveList.begin() + 1, m_moveList.begin() + m_moveCount, surplus);
    m_moveCount -= surplus;
}

bool PositionStruct::MakeMove(Move move)
{
    const std::uint32_t keyBefore = m_key.key;
    const Piece captured = MovePiece(move);
    // Before the change of side Checked tests the mover's own king; after it, the same call tells
    // whether the move gives check.
    if (Checked()) {
        UndoMovePiece(move, captured);
        return false;
    }
    ChangeSide();
    m_moveList[m_moveCount++] = {move, captured, Checked(), keyBefore};
    ++m_distance;
    return true;
}

void PositionStruct::UndoMakeMove()
{
    --m_distance;
    const MoveStruct& last = m_moveList[--m_moveCount];
    ChangeSide();
    UndoMovePiece(last.move, last.captured);
}

void PositionStruct::NullMove()
{
    // The NO_MOVE keeps RepStatus from looking past a null move.
    m_moveList[m_moveCount++] = {NO_MOVE, EMPTY, false, m_key.key};
    ChangeSide();
    ++m_distance;
}

void PositionStruct::UndoNullMove()
{
    --m_distance;
    --m_moveCount;
    ChangeSide();
}

bool PositionStruct::IsMate()
{
    MoveList moves;
    GenerateMoves(moves);
    for (const Move move : moves) {
        if (MakeMove(move)) {
            UndoMakeMove();
            return false;
        }
    }
    return true;
}

// Walks back from the newest entry, the opponent's move, and clears a side's perpetual check bit
// at any of its moves without check. Keys are compared only at own moves, where the same side was
// to move. In a four-ply cycle the fourth entry back matches; if only the opponent checked
// throughout, the status is 1 + 4 = 5.
int PositionStruct::RepStatus(int count) const
{
    int status = REPEATED | OWN_PERPETUAL_CHECK | OPPONENTS_PERPETUAL_CHECK;
    bool isOwnMove = false;
    for (const MoveStruct* entry = &m_moveList[m_moveCount - 1];
         entry->move != NO_MOVE && entry->captured == EMPTY; --entry, isOwnMove = !isOwnMove) {
        if (!entry->givesCheck)
            status &= ~(isOwnMove ? OWN_PERPETUAL_CHECK : OPPONENTS_PERPETUAL_CHECK);
        if (isOwnMove && entry->keyBefore == m_key.key && --count == 0)
            return status;
    }
    return 0;
}

int PositionStruct::RepValue(int status) const
{
    // At distance 4 the ban is 9896: status 5 gives 9896, 3 gives -9896, and 7, where both sides
    // checked, cancels to a draw.
    const int ban = BAN_VALUE - m_distance;
    const int value = ((status & OPPONENTS_PERPETUAL_CHECK) != 0 ? ban : 0) -
                      ((status & OWN_PERPETUAL_CHECK) != 0 ? ban : 0);
    return value == 0 ? DrawValue() : value;
}

/// A draw counts as slightly bad for the side that started the search.
int PositionStruct::DrawValue() const
{
    return m_distance % 2 == 0 ? -DRAW_VALUE : DRAW_VALUE;
}

} // namespace Corvane
