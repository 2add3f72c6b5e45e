// Move generation, attacks and legality. The rules on repetition are in LawyerRepetition.cpp.
#include "Lawyer.h"

#include "Geometry.h"

#include <algorithm>

namespace kobal {

using namespace geometry;

namespace {

/// The first occupied square beyond `from` along a line, or OFF_BOARD.
int nextPiece(const Board& board, int from, int line)
{
    // The walk runs over cells of a bordered board, where a step past an edge meets OFF_BOARD
    // instead of wrapping into the next row; the loop needs that border to end. It starts one step
    // out, so the piece on `from` is not seen.
    int cell = _boundingBoxKey[from] + line;
    while (_boundingBox[cell] != OFF_BOARD && board.isEmpty(_boundingBox[cell]))
        cell += line;
    return _boundingBox[cell];
}

bool stands(const Board& board, int square, color side, piece kind)
{
    return square != OFF_BOARD && board.codeAt(square) == codeOf(side, kind);
}

bool attackedAlong(const Board& board, int target, int line, color attacker)
{
    const int first = nextPiece(board, target, line);
    if (first == OFF_BOARD)
        return false;

    // Treating the king like a chariot is what forbids the kings to face each other.
    if (stands(board, first, attacker, piece::Chariot) ||
        stands(board, first, attacker, piece::King))
        return true;
    // `line` runs from the target to the pawn. A pawn found in its own forward direction has
    // already passed the target and cannot strike back.
    if (stands(board, first, attacker, piece::Pawn) && first == step(target, line) &&
        line != forwardFor(attacker) && mayStandOn(first, attacker, piece::Pawn))
        return true;
    // Whatever stands first, of either colour, is the cannon's screen, so the second piece on the
    // line decides.
    return stands(board, nextPiece(board, first, line), attacker, piece::Cannon);
}

// Looks outward from the target: `blocks[i]` leads from the target to the square that must be
// empty for `steps[i]`, so both tables need the same order. Finding the attacker first keeps the
// blocking square from being looked up for steps that leave the board.
template <piece Kind>
bool attackedByLeap(const Board& board, int target, color attacker, std::span<const int> blocks)
{
    constexpr auto steps = _pieceMoves[indexOf(Kind)];
    for (std::size_t i = 0; i < steps.size(); ++i)
        if (stands(board, step(target, steps[i]), attacker, Kind) &&
            board.isEmpty(target + blocks[i]))
            return true;
    return false;
}

bool attackedByAdvisor(const Board& board, int target, color attacker)
{
    return std::ranges::any_of(_pieceMoves[indexOf(piece::Advisor)], [&](int offset) {
        return stands(board, step(target, offset), attacker, piece::Advisor);
    });
}

} // namespace

void Lawyer::generateMoves(MoveList& moves, bool legalOnly)
{
    for (const piece kind : PIECE_KINDS)
        for (const int square : m_board.pieces(m_board.sideToMove(), kind))
            generateMoves(moves, square, legalOnly);
}

// The colour comes from the piece, but the test behind `legalOnly` plays the move on the board and
// needs that colour to have the turn; threatsOfLastMove passes the turn for this reason.
void Lawyer::generateMoves(MoveList& moves, int square, bool legalOnly)
{
    switch (m_board.pieceAt(square)) {
    case piece::Empty:
        break;
    case piece::Pawn:
        addSteps(moves, square,
                 m_board.colorAt(square) == color::Red ? RED_PAWN_STEPS : BLACK_PAWN_STEPS,
                 legalOnly);
        break;
    case piece::Cannon:
    case piece::Chariot:
        addLineMoves(moves, square, legalOnly);
        break;
    case piece::Horse:
        addLeaps(moves, square, HORSE_STEPS, _knightBlock, legalOnly);
        break;
    case piece::Elephant:
        addLeaps(moves, square, ELEPHANT_STEPS, _elephantEye, legalOnly);
        break;
    case piece::Advisor:
        addSteps(moves, square, ADVISOR_STEPS, legalOnly);
        break;
    case piece::King:
        addSteps(moves, square, KING_STEPS, legalOnly);
        addFacingKingCapture(moves, square, legalOnly);
        break;
    }
}

void Lawyer::addMove(MoveList& moves, Move move, bool legalOnly)
{
    if (!legalOnly || !exposesKing(move))
        moves.push_back(move);
}

void Lawyer::addStep(MoveList& moves, int from, int to, bool legalOnly)
{
    const color side = m_board.colorAt(from);
    if (to != OFF_BOARD && mayStandOn(to, side, m_board.pieceAt(from)) && !m_board.holds(to, side))
        addMove(moves, Move(from, to), legalOnly);
}

void Lawyer::addSteps(MoveList& moves, int from, std::span<const int> steps, bool legalOnly)
{
    for (const int offset : steps)
        addStep(moves, from, step(from, offset), legalOnly);
}

void Lawyer::addLeaps(MoveList& moves, int from, std::span<const int> steps,
                      std::span<const int> blocks, bool legalOnly)
{
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const int to = step(from, steps[i]);
        // The destination is tested first because `from + blocks[i]` is plain square arithmetic,
        // which near an edge could wrap into a neighbouring row.
        if (to != OFF_BOARD && m_board.isEmpty(from + blocks[i]))
            addStep(moves, from, to, legalOnly);
    }
}

void Lawyer::addLineMoves(MoveList& moves, int from, bool legalOnly)
{
    const bool needsScreen = m_board.pieceAt(from) == piece::Cannon;
    for (const int line : LINES) {
        int to = step(from, line);
        for (; to != OFF_BOARD && m_board.isEmpty(to); to = step(to, line))
            addMove(moves, Move(from, to), legalOnly);
        // A cannon on 70 with pieces on 25 and 7 ahead gets quiet moves to 61, 52, 43 and 34. The
        // loop stops at the screen on 25, nextPiece then yields 7, and addStep accepts it if an
        // enemy stands there. A chariot would be offered 25 instead.
        if (needsScreen && to != OFF_BOARD)
            to = nextPiece(m_board, to, line);
        addStep(moves, from, to, legalOnly);
    }
}

void Lawyer::addFacingKingCapture(MoveList& moves, int from, bool legalOnly)
{
    const color side = m_board.colorAt(from);
    const int ahead = nextPiece(m_board, from, forwardFor(side));
    if (stands(m_board, ahead, opponentOf(side), piece::King))
        addMove(moves, Move(from, ahead), legalOnly);
}

bool Lawyer::exposesKing(Move move)
{
    m_board.makeMove(move);
    // Playing the move gave the turn to the opponent; passing hands it back, so that inCheck()
    // looks at the mover's king. Both must be undone in reverse order before returning.
    m_board.makeNullMove();
    const bool exposed = inCheck();
    m_board.unmakeNullMove();
    m_board.unmakeMove();
    return exposed;
}

bool Lawyer::underAttack(int square, color attacker) const
{
    for (const int line : _pieceMoves[indexOf(piece::Chariot)])
        if (attackedAlong(m_board, square, line, attacker))
            return true;
    // A horse is blocked beside its own square, not beside its target, so looking from the target
    // takes the reversed table. An elephant's eye lies midway and serves both directions.
    if (attackedByLeap<piece::Horse>(m_board, square, attacker, reverseKnightBlocks))
        return true;
    if (mayStandOn(square, color::Black, piece::Elephant) &&
        attackedByLeap<piece::Elephant>(m_board, square, attacker, _elephantEye))
        return true;
    return mayStandOn(square, color::Black, piece::Advisor) &&
           attackedByAdvisor(m_board, square, attacker);
}

bool Lawyer::legalMove(const Move& move)
{
    m_reason.clear();
    const color side = m_board.sideToMove();
    // This also refuses the null move: its origin and destination are the same square, so one of
    // the two tests fails.
    if (!m_board.holds(move.origin(), side) || m_board.holds(move.destination(), side))
        return false;

    MoveList moves;
    // Moves that leave the king attacked are included, so that they can be refused below with a
    // reason.
    generateMoves(moves, false);
    if (std::ranges::find(moves, move) == moves.end())
        return false;

    if (exposesKing(move)) {
        // exposesKing has restored the position, so inCheck() tells whether the king was attacked
        // before the move.
        m_reason = inCheck() ? "in check" : "moving into check";
        return false;
    }
    return true;
}

bool Lawyer::drawn()
{
    for (const color side : {color::Black, color::Red})
        for (const piece kind : {piece::Pawn, piece::Cannon, piece::Chariot, piece::Horse})
            if (!m_board.pieces(side, kind).empty())
                return false;
    m_reason = "Insufficient material";
    return true;
}

} // namespace kobal
