#pragma once

#include "penorak/Material.h"
#include "penorak/RepetitionStack.h"
#include "penorak/Zobrist.h"

#include <array>
#include <string_view>

namespace penorak {

/// The 90 points as Red sees them, in the letters of a position text; "." is an empty point.
inline constexpr std::string_view START_DIAGRAM = "rheakaehr"
                                                  "........."
                                                  ".c.....c."
                                                  "p.p.p.p.p"
                                                  "........."
                                                  "........."
                                                  "P.P.P.P.P"
                                                  ".C.....C."
                                                  "........."
                                                  "RHEAKAEHR";

/// A mailbox board inside a guard band, with everything that is kept up to date move by move. The
/// engine owns the one of its game; a search changes it and leaves it as it found it.
class Position
{
public:
    /// The running values, which are restored rather than recomputed when a move is taken back.
    struct Tally
    {
        /// Keys only have to tell the positions of one game apart, so any start will do.
        std::uint32_t hashKeyL = 89556;
        std::uint32_t hashKeyH = 729;
        std::uint32_t materialIndex = 0;
        int difEval = 0;   ///< The piece-square balance for the side to move.
        int revMovCnt = 0; ///< Plies since the last irreversible move.
    };

    struct Undo
    {
        Tally tally;
        Piece victim = EMPTY;
    };

    /// The diagram must have both kings, and no more pieces of a kind than a set has.
    explicit Position(std::string_view diagram = START_DIAGRAM, Colour toMove = RED);

    /// Also answers, with GUARD, for the two cells beyond each edge.
    Piece At(Square square) const { return m_bord[FIRST_SQUARE + square]; }
    Square SquareOf(Piece piece) const { return m_pos[piece]; }
    Square KingSquare(Colour colour) const { return m_pos[PieceOf(colour, KING)]; }
    Colour SideToMove() const { return m_stm; }
    const Tally& GetTally() const { return m_tally; }

    /// The first square after `from` in a direction that holds a piece or is a guard cell.
    Square NextOccupied(Square from, int step) const
    {
        do
            from += step;
        while (At(from) == EMPTY);
        return from;
    }

    /// Plays a move of the game, for good.
    void MakeMove(Move move);

    Undo Play(Move move, bool answersCheck);
    void TakeBack(Move move, const Undo& undo);
    Undo Pass();
    void TakeBackPass(const Undo& undo);

    /// Shifts the balance until the last move is taken back.
    void AddToBalance(int amount) { m_tally.difEval += amount; }

    Repetition FindRepetition() const { return m_repetitions.Find(m_tally.revMovCnt); }

    /// Whether a king of that colour on that square is attacked, looking in every direction.
    bool StupidInCheck(Colour colour, Square square) const;

    /// Whether the move just played checks the side to move. Kings left facing are no check here:
    /// they make the move illegal.
    bool GaveCheck(Move last) const;

    /// Whether the move just played left the mover's king attacked. Only sure if that king was safe
    /// before the move and has not moved itself.
    bool ExposedOwnKing(Move last) const;

private:
    enum class FacingKings
    {
        Attack,
        Ignored
    };

    static constexpr int CELLS = 288;
    static constexpr int FIRST_SQUARE = 42;

    Piece& _Cell(Square square) { return m_bord[FIRST_SQUARE + square]; }
    void _Place(char letter, Square square);
    bool _AttackedThrough(Colour colour, Move last, FacingKings facing) const;
    bool _AttackedAlong(Colour colour, Square king, int step, FacingKings facing) const;
    bool _AttackedOverLeg(Colour colour, Square king, int leg) const;

    std::array<Piece, CELLS> m_bord{};
    std::array<std::uint8_t, PIECE_CODES> m_pos{};
    Colour m_stm;
    Tally m_tally;
    RepetitionStack m_repetitions{m_tally.hashKeyL};
};

inline Position::Undo Position::Play(Move move, bool answersCheck)
{
    const Square from = move.From();
    const Square to = move.To();
    const Piece mover = At(from);
    const Piece victim = At(to);
    const Undo undo{m_tally, victim};

    const bool irreversible =
        victim != EMPTY || (NumberOf(mover) >= PAWN && to - from == Forward(m_stm));
    m_tally.hashKeyL ^= LowKey(mover, from) ^ LowKey(mover, to) ^ LowKey(victim, to);
    m_tally.hashKeyH ^= HighKey(mover, from) ^ HighKey(mover, to) ^ HighKey(victim, to);
    m_tally.materialIndex -= mval[victim];
    m_tally.difEval = -(m_tally.difEval + PST[mover][to] - PST[mover][from] + PST[victim][to]);
    m_tally.revMovCnt = irreversible ? 0 : m_tally.revMovCnt + 1;
    m_repetitions.Push(m_tally.hashKeyL, answersCheck);

    m_pos[mover] = to;
    m_pos[victim] = CAPTURED;
    _Cell(to) = mover;
    _Cell(from) = EMPTY;
    m_stm = Opponent(m_stm);
    return undo;
}

inline void Position::TakeBack(Move move, const Undo& undo)
{
    const Piece mover = At(move.To());
    m_pos[mover] = move.From();
    m_pos[undo.victim] = move.To();
    _Cell(move.From()) = mover;
    _Cell(move.To()) = undo.victim;
    m_stm = Opponent(m_stm);
    m_repetitions.Pop();
    m_tally = undo.tally;
}

} // namespace penorak
