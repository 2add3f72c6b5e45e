/*
 * Answers questions about checks, moves and captures without making a move. A table of patterns
 * first says whether a piece of some type could go from one square to another on an empty board,
 * and the position then says whether anything blocks the way. Captured pieces stand on NO_SQUARE
 * and drop out of these tests without a special case.
 */
#include "Rules.h"

#include "MoveTables.h"

#include <algorithm>

namespace arvel {

namespace {

/// By kind: just enough to tell whether a capture wins material.
constexpr std::array<int, KIND_COUNT> SIMPLE_VALUES{5, 1, 1, 4, 3, 3, 2};

bool has_pattern(TypeFlags type, Square source, Square destination)
{
    return (g_move_flags[destination][source] & type) != 0;
}

// Asks for the pawn's flag, since the king's own pattern also has to let through the capture of a
// facing king, which is_legal_move tests separately.
bool is_king_step(Color color, Square source, Square destination)
{
    return has_pattern(type_flag(color, Pawn), source, destination);
}

/// False too for a horse that is off the board or no horse move away: NO_SQUARE is never empty.
bool knight_reaches(const XQ& xq, Square source, Square destination)
{
    return xq.coordinate_is_empty(g_knight_legs[destination][source]);
}

/// Whether the enemy could take back on the destination. The capturing piece is still on its
/// source, where it may hide a chariot or be a cannon's screen.
bool is_defended(const XQ& xq, Square source, Square destination)
{
    const Color enemy = opponent(xq.player());
    const auto any = [&](Kind kind, auto can_take) {
        return std::ranges::any_of(xq.pieces(enemy, kind), [&](Square defender) {
            return has_pattern(type_flag(enemy, kind), defender, destination) && can_take(defender);
        });
    };
    const auto always = [](Square) { return true; };
    const auto by_bishop = [&](Square bishop) {
        return xq.coordinate_is_empty(bishop_eye(bishop, destination));
    };
    // A single piece between rook and destination does no harm if it is the capturer, which will
    // have left. The test for that is an open line from the rook to the source.
    const auto by_rook = [&](Square rook) {
        const int between = xq.distance(rook, destination);
        return between == 0 || (between == 1 && xq.distance_is_0(rook, source));
    };
    const auto by_knight = [&](Square knight) { return knight_reaches(xq, knight, destination); };
    // One screen must remain after the capture. A single screen therefore does not count when an
    // open line joins cannon and source, and two screens count only with at most one piece between
    // cannon and source.
    const auto by_cannon = [&](Square cannon) {
        const int screens = xq.distance(cannon, destination);
        return (screens == 1 && !xq.distance_is_0(cannon, source)) ||
               (screens == 2 && xq.distance(cannon, source) <= 1);
    };

    return is_king_step(enemy, xq.king(enemy), destination) || any(Advisor, always) ||
           any(Bishop, by_bishop) || any(Rook, by_rook) || any(Knight, by_knight) ||
           any(Cannon, by_cannon) || any(Pawn, always);
}

} // namespace

bool player_in_check(const XQ& xq, Color player)
{
    const Square king = xq.king(player);
    assert(king != NO_SQUARE);
    const Color enemy = opponent(player);
    const auto types_on = [&](auto... squares) { return (xq.coordinate_flag(squares) | ...); };

    // Pawns never retreat, so one can attack the king only from the front or the side.
    const Square ahead = player == Red ? g_coordinate_ups[king] : g_coordinate_downs[king];
    const TypeFlags adjacent = types_on(ahead, g_coordinate_lefts[king], g_coordinate_rights[king]);
    // The first piece in each direction attacks if it is a rook, or a king on an open file; the
    // second attacks if it is a cannon, with the first as its screen.
    const TypeFlags nearest = types_on(xq.nonempty_left_1(king), xq.nonempty_right_1(king),
                                       xq.nonempty_down_1(king), xq.nonempty_up_1(king));
    const TypeFlags screened = types_on(xq.nonempty_left_2(king), xq.nonempty_right_2(king),
                                        xq.nonempty_down_2(king), xq.nonempty_up_2(king));
    const auto knights = xq.pieces(enemy, Knight);

    return (adjacent & type_flag(enemy, Pawn)) != 0 ||
           (nearest & (type_flag(enemy, Rook) | type_flag(enemy, King))) != 0 ||
           (screened & type_flag(enemy, Cannon)) != 0 ||
           knight_reaches(xq, knights.front(), king) || knight_reaches(xq, knights.back(), king);
}

bool is_legal_move(const XQ& xq, Square source, Square destination)
{
    // The tables have 91 entries, so NO_SQUARE itself can be looked up but a larger number cannot.
    // This test must come before the first look-up.
    if (source > NO_SQUARE || destination > NO_SQUARE)
        return false;
    const PieceIndex piece = xq.coordinate(source);
    const Color color = g_piece_colors[piece];
    if (color == xq.coordinate_color(destination) ||
        !has_pattern(g_piece_flags[piece], source, destination))
        return false;

    switch (piece_kind(piece)) {
    case King:
        return is_king_step(color, source, destination) ||
               (is_king(xq.coordinate(destination)) && xq.distance_is_0(source, destination));
    case Bishop:
        return xq.coordinate_is_empty(bishop_eye(source, destination));
    case Rook:
        return xq.distance_is_0(source, destination);
    case Knight:
        return knight_reaches(xq, source, destination);
    case Cannon:
        // A cannon moves over nothing but captures over exactly one piece.
        return xq.distance(source, destination) == (xq.coordinate_is_empty(destination) ? 0 : 1);
    // Advisors and pawns move a single step, so nothing can block them and the pattern decides
    // alone.
    default:
        return true;
    }
}

bool is_good_cap(const XQ& xq, Move move)
{
    const Square source = move_source(move);
    const Square destination = move_destination(move);
    if (xq.coordinate_is_empty(destination))
        return false;
    const auto value_on = [&](Square at) { return SIMPLE_VALUES[piece_kind(xq.coordinate(at))]; };
    // The move must not have been made yet, as both pieces are read from the board. An even trade
    // counts as good only when nothing can take back; the dearer is_defended runs only if the
    // values do not settle it.
    return value_on(source) < value_on(destination) || !is_defended(xq, source, destination);
}

} // namespace arvel
