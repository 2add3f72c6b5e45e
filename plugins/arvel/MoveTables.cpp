/*
 * Computes at compile time the tables of where pieces may stand and go, from two rules: may_stand
 * gives a kind's squares, and for_each_destination its steps, kept where the piece may stand.
 * for_each_move joins the two over all squares, and the tables gather its pairs into bit sets, leg
 * squares or step lists. Other pieces on the board play no part, so blocking is left to the
 * tables' users.
 */
#include "MoveTables.h"

#include <initializer_list>

namespace arvel {

namespace {

constexpr int CENTRE_FILE = 4;
constexpr int PALACE_CENTRE_ROW = 1;
constexpr int PALACE_LAST_ROW = 2;
constexpr int PAWN_START_ROW = 3;
constexpr int RIVER_BANK_ROW = 4;

constexpr std::array COLORS{Red, Black};
constexpr std::array KINDS{King, Advisor, Bishop, Rook, Knight, Cannon, Pawn};

struct Offset
{
    int dx;
    int dy;
};

constexpr int magnitude(int value)
{
    return value < 0 ? -value : value;
}

/// The row counted from the colour's own back rank.
constexpr int own_row(Color color, Square square)
{
    // With ten rows, y = 9 is row 0 for Black, so one set of rules serves both colours.
    return color == Red ? g_ys[square] : ROW_COUNT - 1 - g_ys[square];
}

constexpr bool may_stand(Color color, Kind kind, Square square)
{
    const int row = own_row(color, square);
    const int off_centre = magnitude(g_xs[square] - CENTRE_FILE);
    const bool in_palace = row <= PALACE_LAST_ROW && off_centre <= 1;
    const bool on_pawn_file = off_centre % 2 == 0;
    switch (kind) {
    case King:
        return in_palace;
    case Advisor:
        return in_palace && off_centre == magnitude(row - PALACE_CENTRE_ROW);
    case Bishop:
        // File 2 on row 0 gives 2 + 0 = 2 and file 0 on row 2 gives 4 + 2 = 6, both 2 modulo 4;
        // file 2 on row 2 gives 4 and is refused. Seven squares pass.
        return row <= RIVER_BANK_ROW && on_pawn_file && (off_centre + row) % 4 == 2;
    case Pawn:
        return row > RIVER_BANK_ROW || (row >= PAWN_START_ROW && on_pawn_file);
    default:
        return true;
    }
}

/// Calls visit(destination) for each move of the piece on an empty board.
template <class Visit>
constexpr void for_each_destination(Color color, Kind kind, Square source, Visit visit)
{
    const auto step = [&](std::initializer_list<Offset> offsets) {
        for (const Offset& offset : offsets) {
            const Square destination =
                square_at(g_xs[source] + offset.dx, g_ys[source] + offset.dy);
            // NO_SQUARE must be ruled out first, for may_stand accepts any square for chariots,
            // horses and cannons.
            if (destination != NO_SQUARE && may_stand(color, kind, destination))
                visit(destination);
        }
    };
    const int forward = color == Red ? 1 : -1;

    switch (kind) {
    case King:
        step({{0, forward}, {-1, 0}, {1, 0}, {0, -forward}});
        break;
    case Advisor:
        step({{-1, -1}, {1, -1}, {-1, 1}, {1, 1}});
        break;
    case Bishop:
        step({{-2, -2}, {2, -2}, {-2, 2}, {2, 2}});
        break;
    case Knight:
        step({{-1, -2}, {1, -2}, {-2, -1}, {2, -1}, {-2, 1}, {2, 1}, {-1, 2}, {1, 2}});
        break;
    case Pawn:
        // Before the river, the squares beside a pawn are none that it may stand on.
        step({{0, forward}, {-1, 0}, {1, 0}});
        break;
    case Rook:
    case Cannon:
        // Nine steps reach across the longest line; those that leave the board are dropped by the
        // test in step.
        for (int length = 1; length < ROW_COUNT; ++length)
            step({{-length, 0}, {length, 0}, {0, -length}, {0, length}});
        break;
    }
}

/// Calls visit(source, destination) for each move of the piece from wherever it may stand.
template <class Visit>
constexpr void for_each_move(Color color, Kind kind, Visit visit)
{
    for (Square source = 0; source < SQUARE_COUNT; ++source)
        if (may_stand(color, kind, source))
            for_each_destination(color, kind, source, [&](Square to) { visit(source, to); });
}

constexpr Square knight_leg(Square source, Square destination)
{
    // Division rounds toward zero, so only the long part of the step survives: an offset of (-2,
    // 1) puts the leg at (-1, 0), right beside the horse.
    return square_at(g_xs[source] + (g_xs[destination] - g_xs[source]) / 2,
                     g_ys[source] + (g_ys[destination] - g_ys[source]) / 2);
}

constexpr void mark_facing_kings(SquarePairTable<TypeFlags>& table, Color color)
{
    for (Square source = 0; source < SQUARE_COUNT; ++source) {
        if (!may_stand(color, King, source))
            continue;
        for (int y = 0; y < ROW_COUNT; ++y) {
            const Square destination = square_at(g_xs[source], y);
            // Sets the king's bit alone, without the pawn bit that an ordinary king step carries,
            // and takes no account of pieces between the palaces.
            if (may_stand(opponent(color), King, destination))
                table[destination][source] |= type_flag(color, King);
        }
    }
}

constexpr StepTable make_steps(std::initializer_list<Color> colors,
                               std::initializer_list<Kind> kinds)
{
    StepTable table{};
    for (const Color color : colors)
        for (const Kind kind : kinds)
            for_each_move(color, kind, [&](Square source, std::uint8_t destination) {
                // Steps are appended, not merged, so kinds that share a table must not share
                // squares. As they don't, no list fills more than four of its seven places.
                table[source].add(destination);
            });
    return table;
}

} // namespace

// The extern declaration in the header gives this table external linkage, which constexpr alone
// would not.
constexpr SquareTable<TypeFlags> g_coordinate_flags = [] {
    SquareTable<TypeFlags> table{};
    for (Square square = 0; square < SQUARE_COUNT; ++square) {
        table[square] = type_flag(EmptyType);
        for (const Color color : COLORS)
            for (const Kind kind : KINDS)
                if (may_stand(color, kind, square))
                    table[square] |= type_flag(color, kind);
    }
    table[NO_SQUARE] = type_flag(InvalidType);
    return table;
}();

constexpr SquarePairTable<TypeFlags> g_move_flags = [] {
    SquarePairTable<TypeFlags> table{};
    for (const Color color : COLORS) {
        for (const Kind kind : KINDS) {
            const TypeFlags flags =
                type_flag(color, kind) | (kind == King ? type_flag(color, Pawn) : 0);
            for_each_move(color, kind, [&](Square source, Square destination) {
                table[destination][source] |= flags;
            });
        }
        mark_facing_kings(table, color);
    }
    return table;
}();

constexpr SquarePairTable<std::uint8_t> g_knight_legs = [] {
    SquarePairTable<std::uint8_t> table{};
    // Zero is a real square, so pairs that are no horse move need NO_SQUARE instead.
    for (auto& row : table)
        row.fill(NO_SQUARE);
    // Red serves for both colours, since neither a horse's steps nor its squares depend on colour.
    for_each_move(Red, Knight, [&](Square source, Square destination) {
        table[destination][source] = knight_leg(source, destination);
    });
    return table;
}();

constexpr StepTable g_red_king_pawn_moves = make_steps({Red}, {King, Pawn});
constexpr StepTable g_black_king_pawn_moves = make_steps({Black}, {King, Pawn});
constexpr StepTable g_advisor_bishop_moves = make_steps({Red, Black}, {Advisor, Bishop});

constexpr KnightStepTable g_kinght_moves = [] {
    KnightStepTable table{};
    for_each_move(Red, Knight, [&](Square source, std::uint8_t destination) {
        // Reads g_knight_legs during constant evaluation, so that table must be defined above this
        // one.
        table[source].add({destination, g_knight_legs[destination][source]});
    });
    return table;
}();

} // namespace arvel
