#pragma once

#include "Board.h"
#include "Move.h"

#include <bitset>
#include <span>
#include <string>
#include <vector>

namespace kobal {

/// The rules of the game, applied to one board. The adapter owns it; the board must outlive it.
/// Operations that are not const try moves out on the board and take them back.
class Lawyer : public BoardObserver
{
public:
    explicit Lawyer(Board& board) : m_board(board) {}

    /// Appends the moves of the side to move. Unless `legalOnly` is set they include those that
    /// leave its king attacked.
    void generateMoves(MoveList& moves, bool legalOnly);
    /// The same for the piece on one square.
    void generateMoves(MoveList& moves, int square, bool legalOnly);
    void addMove(MoveList& moves, Move move, bool legalOnly);

    /// Exact for the squares of kings, which is all that the search asks. Elsewhere it is rough: a
    /// king attacks along whole lines, a pawn always sideways too, and elephants and advisors
    /// count only on Black's points.
    bool underAttack(int square, color attacker) const;
    /// Attacked by the opponent of the piece on the square.
    bool underAttack(int square) const
    {
        return underAttack(square, opponentOf(m_board.colorAt(square)));
    }

    bool inCheck(color side) const { return underAttack(m_board.king(side), opponentOf(side)); }
    bool inCheck() const { return inCheck(m_board.sideToMove()); }

    /// Whether the side to move may play the move.
    bool legalMove(const Move& move);

    /// True when neither side has a piece left that can cross the river.
    bool drawn();

    /// Why legalMove refused its move or drawn saw a draw; may be empty.
    const std::string& reason() const { return m_reason; }

    /// The side to move, when the position is a repetition and the opponent, alone, gave check
    /// with every move since it last arose; else color::None. Repetitions are seen only by a
    /// lawyer that has been added to the board's observers.
    color gameWonByPCheck();
    /// The same when every such move threatened to win one and the same piece.
    color gameWonByChase();

    void boardChanged(const Board& board, BoardChange change) override;

private:
    using SquareSet = std::bitset<SQUARES>;
    using Offence = bool (Lawyer::*)(const MoveList& cycle, color offender);

    void addStep(MoveList& moves, int from, int to, bool legalOnly);
    void addSteps(MoveList& moves, int from, std::span<const int> steps, bool legalOnly);
    void addLeaps(MoveList& moves, int from, std::span<const int> steps,
                  std::span<const int> blocks, bool legalOnly);
    void addLineMoves(MoveList& moves, int from, bool legalOnly);
    void addFacingKingCapture(MoveList& moves, int from, bool legalOnly);
    bool exposesKing(Move move);

    MoveList lastCycle() const;
    color winnerAgainst(Offence offence);
    bool checksThroughout(const MoveList& cycle, color offender);
    bool chasesThroughout(const MoveList& cycle, color offender);
    SquareSet threatsOfLastMove();
    bool winsMaterial(Move capture);

    Board& m_board;
    std::string m_reason;
    std::vector<PositionKeys> m_keysAfterMoves;
};

} // namespace kobal
