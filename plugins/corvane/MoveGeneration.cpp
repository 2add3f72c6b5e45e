// How the pieces move: PositionStruct's move generation, pseudo-legality and check test.

#include "corvane/PositionStruct.h"

#include <cstdlib>

namespace Corvane {
namespace {

/// The first square after `from` that holds a piece or lies off the board, where all are empty.
Square NextStop(const PositionStruct& position, Square from, int delta)
{
    // The step comes before the test, so the piece on the starting square does not stop the walk.
    // The margin around the board ends it.
    do
        from += delta;
    while (ccInBoard[from] && position.At(from) == EMPTY);
    return from;
}

/// What a cannon aims at, given the stop before it. Off the board when there is nothing.
Square StopBehindScreen(const PositionStruct& position, Square screen, int delta)
{
    // A first stop off the board means that there is no screen. It is returned as it is, and since
    // it holds no piece, the callers' tests simply fail.
    return ccInBoard[screen] ? NextStop(position, screen, delta) : screen;
}

// Adds the pseudo-legal moves of the piece on each square it is called with; whether the mover's
// own king is left in check is not tested. The move set is a template parameter, so the choice
// between all moves and captures is made at compile time.
template <MoveSet SET>
class Generator
{
public:
    Generator(const PositionStruct& position, MoveList& moves)
        : m_position(position),
          m_side(position.SideToMove()),
          m_moves(moves)
    {}

    void operator()(Square from)
    {
        switch (const Kind kind = KindOf(m_position.At(from))) {
        case KING:
            return _AddPalaceSteps(from, ccKingDelta);
        case ADVISOR:
            return _AddPalaceSteps(from, ccAdvisorDelta);
        case ELEPHANT:
            return _AddElephantMoves(from);
        case HORSE:
            return _AddHorseMoves(from);
        case CHARIOT:
        case CANNON:
            return _AddSlides(from, kind);
        case PAWN:
            return _AddPawnMoves(from);
        }
    }

private:
    void _AddPalaceSteps(Square from, const std::array<int, 4>& deltas)
    {
        for (const int delta : deltas) {
            // The table covers both palaces, but they lie too far apart for one step to lead from
            // one to the other.
            if (ccInFort[from + delta])
                _AddStep(from, from + delta);
        }
    }

    void _AddElephantMoves(Square from)
    {
        for (const int delta : ccAdvisorDelta) {
            const Square eye = from + delta;
            // Testing the half of the eye keeps the elephant from crossing the river: from y = 8 a
            // Red elephant's forward eyes are on y = 7, Black's half. Whether the destination is
            // on the board is left to _AddStep.
            if (ccInBoard[eye] && HalfOf(eye) == m_side && m_position.At(eye) == EMPTY)
                _AddStep(from, eye + delta);
        }
    }

    void _AddHorseMoves(Square from)
    {
        for (std::size_t leg = 0; leg < ccKingDelta.size(); ++leg) {
            // A piece on the leg blocks both squares behind it: one at -16 rules out -33 and -31.
            if (m_position.At(from + ccKingDelta[leg]) != EMPTY)
                continue;
            for (const int delta : ccKnightDelta[leg])
                _AddStep(from, from + delta);
        }
    }

    void _AddSlides(Square from, Kind kind)
    {
        for (const int delta : ccKingDelta) {
            Square to = from + delta;
            // The loop ends on the first piece or off the board. A chariot may capture there,
            // whereas a cannon uses that piece as its screen and aims at the next one.
            for (; ccInBoard[to] && m_position.At(to) == EMPTY; to += delta) {
                if constexpr (SET == MoveSet::All)
                    m_moves.Add(MoveOf(from, to));
            }
            _AddIfCapture(from, kind == CANNON ? StopBehindScreen(m_position, to, delta) : to);
        }
    }

    void _AddPawnMoves(Square from)
    {
        _AddStep(from, from + Forward(m_side));
        if (HalfOf(from) != m_side) {
            _AddStep(from, from - 1);
            _AddStep(from, from + 1);
        }
    }

    void _AddStep(Square from, Square to)
    {
        // Captures need no board test, since a square off the board holds no piece of the
        // opponent.
        if constexpr (SET == MoveSet::CapturesOnly)
            _AddIfCapture(from, to);
        else if (ccInBoard[to] && !BelongsTo(m_position.At(to), m_side))
            m_moves.Add(MoveOf(from, to));
    }

    void _AddIfCapture(Square from, Square to)
    {
        if (BelongsTo(m_position.At(to), Opponent(m_side)))
            m_moves.Add(MoveOf(from, to));
    }

    const PositionStruct& m_position;
    const Side m_side;
    MoveList& m_moves;
};

bool IsLegalSlide(const PositionStruct& position, Square from, Square to)
{
    // Expects two different squares, which LegalMove ensures by refusing a destination held by the
    // mover's side; with equal squares the walk below would miss its end.
    const bool alongRank = from / ROW == to / ROW;
    if (!alongRank && from % ROW != to % ROW)
        return false;
    const int delta = (alongRank ? 1 : ROW) * (to > from ? 1 : -1);
    int screens = 0;
    for (Square between = from + delta; between != to; between += delta)
        screens += position.At(between) != EMPTY ? 1 : 0;
    // Only a capturing cannon needs exactly one piece in between; a quiet cannon move and any
    // chariot move need none.
    const bool jumps = KindOf(position.At(from)) == CANNON && position.At(to) != EMPTY;
    return screens == (jumps ? 1 : 0);
}

} // namespace

int PositionStruct::GenerateMoves(MoveList& moves, MoveSet set) const
{
    moves.Clear();
    if (set == MoveSet::All)
        m_occupied[m_side].ForEachAscending(Generator<MoveSet::All>(*this, moves));
    else
        m_occupied[m_side].ForEachAscending(Generator<MoveSet::CapturesOnly>(*this, moves));
    return moves.Size();
}

bool PositionStruct::LegalMove(Move move) const
{
    const Square from = Source(move);
    const Square to = Destination(move);
    // The move may be any code, for instance from the book or a player's text, so this comes
    // before the piece rules. An empty or off-board source fails the first test.
    if (!BelongsTo(At(from), m_side) || !ccInBoard[to] || BelongsTo(At(to), m_side))
        return false;

    const int delta = to - from;
    // The offset makes the index positive: differences from -255 to 255 become 1 to 511.
    const Span span = ccLegalSpan[SQUARES + delta];
    switch (KindOf(At(from))) {
    case KING:
        return ccInFort[to] && span == Span::King;
    case ADVISOR:
        return ccInFort[to] && span == Span::Advisor;
    case ELEPHANT:
        // Half the difference leads to the eye: a move of 34 has it at 17.
        return HalfOf(from) == HalfOf(to) && span == Span::Elephant &&
               At(from + delta / 2) == EMPTY;
    case HORSE:
        return ccKnightPin[SQUARES + delta] != 0 &&
               At(from + ccKnightPin[SQUARES + delta]) == EMPTY;
    case PAWN:
        // A sideways step stays on its rank, so the half of the destination is also that of the
        // source.
        return delta == Forward(m_side) || (std::abs(delta) == 1 && HalfOf(to) != m_side);
    default:
        return IsLegalSlide(*this, from, to);
    }
}

bool PositionStruct::Checked() const
{
    const Square king = m_kings[m_side];
    // A board without this king has nothing to attack.
    if (king == NO_SQUARE)
        return false;
    const auto holds = [this](Square square, Kind kind) {
        return At(square) == PieceOf(Opponent(m_side), kind);
    };

    // The king looks outward for its attackers. A hostile pawn in front of it advances onto it,
    // and one beside it has already crossed the river and may step sideways.
    if (holds(king + Forward(m_side), PAWN) || holds(king - 1, PAWN) || holds(king + 1, PAWN))
        return true;
    // The leg lies next to the horse, not next to the king, hence a table of its own: horses at
    // -33 and -18 both pass through -17, so one piece there blocks both.
    for (std::size_t leg = 0; leg < ccAdvisorDelta.size(); ++leg) {
        const std::array<int, 2>& horses = ccKnightCheckDelta[leg];
        if ((holds(king + horses[0], HORSE) || holds(king + horses[1], HORSE)) &&
            At(king + ccAdvisorDelta[leg]) == EMPTY)
            return true;
    }
    for (const int delta : ccKingDelta) {
        const Square first = NextStop(*this, king, delta);
        // A facing king with nothing in between counts as check, which also makes it illegal to
        // open the line between the kings.
        if (holds(first, CHARIOT) || holds(first, KING) ||
            holds(StopBehindScreen(*this, first, delta), CANNON))
            return true;
    }
    return false;
}

} // namespace Corvane
