/*
 * Lists the moves of the side to move and tests a single move against the rules. Kings, horses,
 * advisors, elephants and pawns follow direction lists built at compile time for each square,
 * while chariots and cannons slide until a cell is not empty. Captures and quiet moves meet in the
 * middle of the caller's window, so they read as one range with the captures first. Generation
 * does not look at the safety of the mover's king; IsLegal adds that by playing the move and
 * taking it back.
 */
#include "penorak/MoveGeneration.h"

#include <array>
#include <initializer_list>

namespace penorak {
namespace {

constexpr int QUIET_KEY_OFFSET = 128;
constexpr int ATTACKER_VALUE_SHIFT = 4;

struct Direction
{
    std::int8_t step = 0;  ///< 0 ends a list of directions.
    std::int8_t block = 0; ///< The horse's leg or elephant's eye; 0 when there is none.
};

// Differences of squares: ROW (20) for each rank plus 1 for each file.
constexpr std::array<Direction, 4> ORTHOGONAL{{{1}, {ROW}, {-1}, {-ROW}}};
constexpr std::array<Direction, 4> DIAGONAL{{{19}, {21}, {-19}, {-21}}};
// The eye is half the jump: 38 is two ranks up and two files left, and 19 is one of each.
constexpr std::array<Direction, 4> ELEPHANT_JUMPS{{{38, 19}, {42, 21}, {-38, -19}, {-42, -21}}};
// The leg is the straight neighbour on the longer side of the jump: -39 is two ranks down and one
// file right, so its leg is -20.
constexpr std::array<Direction, 8> HORSE_JUMPS{
    {{-39, -20}, {-41, -20}, {-22, -1}, {-18, 1}, {18, -1}, {39, 20}, {41, 20}, {22, 1}}};
constexpr std::array<Direction, 3> RED_PAWN_STEPS{{{ROW}, {1}, {-1}}};
constexpr std::array<Direction, 3> BLACK_PAWN_STEPS{{{-ROW}, {1}, {-1}}};

constexpr std::span<const Direction> AllDirections(Piece piece)
{
    switch (KindOf(piece)) {
    case HORSE:
        return HORSE_JUMPS;
    case ADVISOR:
        return DIAGONAL;
    case ELEPHANT:
        return ELEPHANT_JUMPS;
    case PAWN:
        return ColourOf(piece) == RED ? RED_PAWN_STEPS : BLACK_PAWN_STEPS;
    default:
        return ORTHOGONAL;
    }
}

/// For each piece that does not slide and each square, the directions that stay in its zone. The
/// zone also keeps a pawn from stepping sideways before the river.
struct DirectionTables
{
    static constexpr int TABLES = 10;
    static constexpr int DIRECTIONS = 1800;

    std::array<std::uint16_t, PIECE_CODES> firstDir{};         ///< Into firstDirTab.
    std::array<std::uint16_t, TABLES * SQUARES> firstDirTab{}; ///< Into steps.
    std::array<Direction, DIRECTIONS> steps{};

    constexpr DirectionTables()
    {
        int table = 0;
        int used = 0;
        for (const Colour colour : {RED, BLACK}) {
            for (const Kind kind : {KING, HORSE, ADVISOR, ELEPHANT, PAWN}) {
                // Pieces of one kind have consecutive codes and share one table, so the lists are
                // built once for each colour and kind.
                for (Piece piece = PieceOf(colour, kind); Holds(piece, colour, kind); ++piece)
                    firstDir[piece] = table;
                used = _AddLists(PieceOf(colour, kind), used);
                table += SQUARES;
            }
        }
    }

    // The square must lie in the piece's zone. Other squares keep index 0, which is the start of
    // an unrelated list.
    const Direction* From(Piece piece, Square square) const
    {
        return &steps[firstDirTab[firstDir[piece] + square]];
    }

private:
    constexpr int _AddLists(Piece piece, int used)
    {
        for (Square square = 0; square < SQUARES; ++square) {
            if (!IsInZone(piece, square))
                continue;
            firstDirTab[firstDir[piece] + square] = used;
            for (const Direction direction : AllDirections(piece)) {
                if (IsInZone(piece, square + direction.step))
                    steps[used++] = direction;
            }
            // The empty direction ends the list even when no step stays in the zone; without it
            // _AddSteps would run on into the next square's list.
            steps[used++] = {};
        }
        return used;
    }
};

constexpr DirectionTables DIRECTION_TABLES;

template <bool WITH_QUIET_MOVES>
class Generator
{
public:
    Generator(const Position& position, MoveWindow window)
        : m_position(position),
          m_own(position.SideToMove())
    {
        // Each half has room for 128 moves. firstQuiet stays here, while first moves down and last
        // moves up.
        m_list.first = m_list.firstQuiet = m_list.last = &window[WINDOW_SIZE / 2];
    }

    MoveList Run()
    {
        // The king flag is tested only between pieces, so the piece that can take the king still
        // adds all its moves, and those with lower numbers add none.
        for (int number = PIECES_PER_SIDE - 1; number >= 0 && !m_list.takesKing; --number) {
            const Piece piece = PieceOf(m_own, number);
            const Square from = m_position.SquareOf(piece);
            if (from == CAPTURED)
                continue;
            if (number == KING || number >= HORSE)
                _AddSteps(piece, from);
            else
                _AddSlides(piece, from);
        }
        return m_list;
    }

private:
    void _AddSteps(Piece piece, Square from)
    {
        for (const Direction* way = DIRECTION_TABLES.From(piece, from); way->step != 0; ++way) {
            if (way->block != 0 && m_position.At(from + way->block) != EMPTY)
                continue;
            const Square to = from + way->step;
            if (m_position.At(to) == EMPTY)
                _AddQuiet(piece, from, to);
            else
                _AddIfCapture(piece, from, to);
        }
    }

    void _AddSlides(Piece piece, Square from)
    {
        // Only chariots and cannons get here, so this singles out the cannon, which captures the
        // next piece beyond the one that stopped its slide.
        const bool jumps = NumberOf(piece) >= CANNON;
        for (const Direction way : ORTHOGONAL) {
            Square to = from + way.step;
            for (; m_position.At(to) == EMPTY; to += way.step)
                _AddQuiet(piece, from, to);
            // Behind a guard cell is another one, so a cannon needs no test for the edge.
            _AddIfCapture(piece, from, jumps ? m_position.NextOccupied(to, way.step) : to);
        }
    }

    void _AddQuiet(Piece piece, Square from, Square to)
    {
        // The key is the gain in piece-square value less 128: going from 100 to 110 gives -118.
        if constexpr (WITH_QUIET_MOVES)
            *m_list.last++ = Move(from, to, PST[piece][to] - PST[piece][from] - QUIET_KEY_OFFSET);
    }

    void _AddIfCapture(Piece piece, Square from, Square to)
    {
        // A slide may end on a guard cell and hands it over untested, so GUARD must share a bit
        // with either colour to be turned away here.
        const Piece victim = m_position.At(to);
        if ((victim & m_own) != 0)
            return;
        // The victim counts in full and the attacker only for a sixteenth, so a cheaper attacker
        // comes first against the same victim: 200 taken by 160 gives 200 - 10 = 190.
        m_list.takesKing |= NumberOf(victim) == KING;
        *--m_list.first =
            Move(from, to, PST[victim][to] - (PST[piece][from] >> ATTACKER_VALUE_SHIFT));
    }

    const Position& m_position;
    const Colour m_own;
    MoveList m_list;
};

} // namespace

MoveList GenerateMoves(const Position& position, MoveWindow window)
{
    return Generator<true>(position, window).Run();
}

MoveList GenerateCaptures(const Position& position, MoveWindow window)
{
    return Generator<false>(position, window).Run();
}

// Relies on the enemy king not being open to capture, because the generated list would then be cut
// short and could lack the move.
bool IsLegal(Position& position, Move move)
{
    std::array<Move, WINDOW_SIZE> window;
    const MoveList moves = GenerateMoves(position, window);
    if (std::find(moves.begin(), moves.end(), move) == moves.end())
        return false;

    const Colour mover = position.SideToMove();
    const Position::Undo undo = position.Play(move, false);
    // All lines and legs around the king are scanned, since a check that was there before the move
    // and is not parried need not touch the move's two squares. The king's square is read after
    // Play because the king may be what moved.
    const bool exposed = position.StupidInCheck(mover, position.KingSquare(mover));
    position.TakeBack(move, undo);
    return !exposed;
}

} // namespace penorak
