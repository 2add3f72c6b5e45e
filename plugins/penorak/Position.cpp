#include "penorak/Position.h"

#include <cctype>

namespace penorak {
namespace {

constexpr std::array LINE_STEPS{1, ROW, -1, -ROW};
constexpr std::array DIAGONAL_STEPS{ROW - 1, ROW + 1, -ROW + 1, -ROW - 1};

/// How a square lies relative to a king.
enum class Relation : std::uint8_t
{
    None,
    Line,
    Leg, ///< A diagonal neighbour: the leg of two horse moves onto the king.
    HorseMove
};

struct Geometry
{
    Relation captCode = Relation::None;
    /// From the king: the step along the line, or the offset of the leg.
    std::int16_t deltaVec = 0;
};

/// The two squares from which a horse reaches a king over a leg, as offsets from the king.
constexpr std::array<int, 2> HorsesBehind(int leg)
{
    const int vertical = leg > 0 ? ROW : -ROW;
    return {leg + vertical, leg + (leg - vertical)};
}

/// By the difference of two squares plus SQUARES. Rows are wide enough to make it unambiguous.
constexpr auto GEOMETRY = [] {
    std::array<Geometry, 2 * SQUARES> table{};
    const auto set = [&table](int delta, Relation relation, int vector) {
        table[SQUARES + delta] = {relation, static_cast<std::int16_t>(vector)};
    };
    for (const int step : LINE_STEPS) {
        for (int distance = 1; distance < RANKS; ++distance)
            set(distance * step, Relation::Line, step);
    }
    for (const int leg : DIAGONAL_STEPS) {
        set(leg, Relation::Leg, leg);
        for (const int horse : HorsesBehind(leg))
            set(horse, Relation::HorseMove, leg);
    }
    return table;
}();

Kind KindOfLetter(char letter)
{
    constexpr std::string_view LETTER_BY_NUMBER = "KRRCCHHAAEEP";
    return static_cast<Kind>(LETTER_BY_NUMBER.find(static_cast<char>(std::toupper(letter))));
}

} // namespace

Position::Position(std::string_view diagram, Colour toMove) : m_stm(toMove)
{
    m_bord.fill(GUARD);
    m_pos.fill(CAPTURED);
    for (int point = 0; point < FILES * RANKS; ++point) {
        const Square square = SquareAt(point % FILES, RANKS - 1 - point / FILES);
        _Cell(square) = EMPTY;
        if (diagram[point] != '.')
            _Place(diagram[point], square);
    }
}

void Position::_Place(char letter, Square square)
{
    const Colour colour = std::isupper(letter) != 0 ? RED : BLACK;
    Piece piece = PieceOf(colour, KindOfLetter(letter));
    while (m_pos[piece] != CAPTURED)
        ++piece;

    _Cell(square) = piece;
    m_pos[piece] = square;
    m_tally.materialIndex += mval[piece];
    m_tally.difEval += colour == m_stm ? PST[piece][square] : -PST[piece][square];
}

void Position::MakeMove(Move move)
{
    // The game counts only a capture as irreversible; the search also a pawn's step forward.
    const int reversiblePlies = m_tally.revMovCnt + 1;
    if (Play(move, StupidInCheck(m_stm, KingSquare(m_stm))).victim == EMPTY)
        m_tally.revMovCnt = reversiblePlies;
    m_repetitions.MakeRoom();
}

Position::Undo Position::Pass()
{
    const Undo undo{m_tally};
    m_tally.revMovCnt = 0;
    m_tally.difEval = -m_tally.difEval;
    m_stm = Opponent(m_stm);
    return undo;
}

void Position::TakeBackPass(const Undo& undo)
{
    m_stm = Opponent(m_stm);
    m_tally = undo.tally;
}

inline bool Position::_AttackedAlong(Colour colour, Square king, int step, FacingKings facing) const
{
    const Colour enemy = Opponent(colour);
    const Square first = NextOccupied(king, step);
    const Piece piece = At(first);
    if (piece == GUARD)
        return false;
    if (Holds(piece, enemy, CHARIOT) ||
        (facing == FacingKings::Attack && Holds(piece, enemy, KING)))
        return true;
    if (Holds(piece, enemy, PAWN) && first == king + step && step != Forward(enemy))
        return true;
    return Holds(At(NextOccupied(first, step)), enemy, CANNON);
}

inline bool Position::_AttackedOverLeg(Colour colour, Square king, int leg) const
{
    const std::array<int, 2> horses = HorsesBehind(leg);
    return At(king + leg) == EMPTY && (Holds(At(king + horses[0]), Opponent(colour), HORSE) ||
                                       Holds(At(king + horses[1]), Opponent(colour), HORSE));
}

bool Position::StupidInCheck(Colour colour, Square square) const
{
    const auto along = [&](int step) {
        return _AttackedAlong(colour, square, step, FacingKings::Attack);
    };
    const auto overLeg = [&](int leg) { return _AttackedOverLeg(colour, square, leg); };
    return std::ranges::any_of(LINE_STEPS, along) || std::ranges::any_of(DIAGONAL_STEPS, overLeg);
}

/// A move can change the attacks on a king only through its own two squares.
inline bool Position::_AttackedThrough(Colour colour, Move last, FacingKings facing) const
{
    const Square king = KingSquare(colour);

    const Geometry arrival = GEOMETRY[SQUARES + last.To() - king];
    if (arrival.captCode == Relation::Line &&
        _AttackedAlong(colour, king, arrival.deltaVec, facing))
        return true;
    if (arrival.captCode == Relation::HorseMove && _AttackedOverLeg(colour, king, arrival.deltaVec))
        return true;

    const Geometry departure = GEOMETRY[SQUARES + last.From() - king];
    if (departure.captCode == Relation::Line)
        return _AttackedAlong(colour, king, departure.deltaVec, facing);
    return departure.captCode == Relation::Leg &&
           _AttackedOverLeg(colour, king, departure.deltaVec);
}

bool Position::GaveCheck(Move last) const
{
    return _AttackedThrough(m_stm, last, FacingKings::Ignored);
}

bool Position::ExposedOwnKing(Move last) const
{
    return _AttackedThrough(Opponent(m_stm), last, FacingKings::Attack);
}

} // namespace penorak
