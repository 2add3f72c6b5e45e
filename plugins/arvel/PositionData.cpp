/*
 * Builds, at compile time, the table behind piece_sum. Diagrams drawn in reading order are turned
 * into tables indexed by square, Black's rooks, knights, cannons, king and pawns take theirs from
 * Red's through for_black, and s_group_sums pairs each value with a generated lock and key.
 * g_piece_sums then points each piece at the row of its group. Pieces of one group are
 * interchangeable: swapping two rooks of a colour leaves value, key and lock as they were.
 */
#include "PositionData.h"

namespace arvel {

namespace {

using Values = SquareTable<std::int32_t>;

/// A diagram shows the board as Red sees it, Black's back rank on top.
constexpr Values from_diagram(const std::int32_t (&diagram)[ROW_COUNT][FILE_COUNT])
{
    // Starts at zero because the loop stops short of NO_SQUARE, whose entry must stay 0. Square 0
    // has x 0 and y 0, so it reads diagram[9][0], the bottom left corner: 194 for a red rook.
    Values values{};
    for (Square square = 0; square < SQUARE_COUNT; ++square)
        values[square] = diagram[ROW_COUNT - 1 - g_ys[square]][g_xs[square]];
    return values;
}

// Black's table is Red's turned round and negated, since all values are from Red's point of view.
// A black rook on square 89 gets the negative of Red's square 0, so -194.
constexpr Values for_black(const Values& red)
{
    Values black{};
    for (Square square = 0; square < SQUARE_COUNT; ++square)
        black[square] = -red[half_turn(square)];
    return black;
}

// Types that can never stand on the same square share a diagram; 0 marks a point out of reach.
// clang-format off
constexpr Values s_red_rook_values = from_diagram({
    { 206,  208,  207,  213,  214,  213,  207,  208,  206},
    { 206,  212,  209,  216,  233,  216,  209,  212,  206},
    { 206,  208,  207,  214,  216,  214,  207,  208,  206},
    { 206,  213,  213,  216,  216,  216,  213,  213,  206},
    { 208,  211,  211,  214,  215,  214,  211,  211,  208},
    { 208,  212,  212,  214,  215,  214,  212,  212,  208},
    { 204,  209,  204,  212,  214,  212,  204,  209,  204},
    { 198,  208,  204,  212,  212,  212,  204,  208,  198},
    { 205,  208,  206,  212,  200,  212,  206,  208,  205},
    { 194,  206,  204,  212,  200,  212,  204,  206,  194},
});

constexpr Values s_red_knight_values = from_diagram({
    {  90,   90,   90,   96,   90,   96,   90,   90,   90},
    {  90,   96,  103,   97,   94,   97,  103,   96,   90},
    {  92,   98,   99,  103,   99,  103,   99,   98,   92},
    {  93,  108,  100,  107,  100,  107,  100,  108,   93},
    {  90,  100,   99,  103,  104,  103,   99,  100,   90},
    {  90,   98,  101,  102,  103,  102,  101,   98,   90},
    {  92,   94,   98,   95,   98,   95,   98,   94,   92},
    {  93,   92,   94,   95,   92,   95,   94,   92,   93},
    {  85,   90,   92,   93,   78,   93,   92,   90,   85},
    {  88,   85,   90,   88,   90,   88,   90,   85,   88},
});

constexpr Values s_red_cannon_values = from_diagram({
    { 100,  100,   96,   91,   90,   91,   96,  100,  100},
    {  98,   98,   96,   92,   89,   92,   96,   98,   98},
    {  97,   97,   96,   91,   92,   91,   96,   97,   97},
    {  96,   99,   99,   98,  100,   98,   99,   99,   96},
    {  96,   96,   96,   96,  100,   96,   96,   96,   96},
    {  95,   96,   99,   96,  100,   96,   99,   96,   95},
    {  96,   96,   96,   96,   96,   96,   96,   96,   96},
    {  97,   96,  100,   99,  101,   99,  100,   96,   97},
    {  96,   97,   98,   98,   98,   98,   98,   97,   96},
    {  96,   96,   97,   99,   99,   99,   97,   96,   96},
});

// Pawns and king fit together because a red pawn never stands below row 3, while the king never
// leaves rows 0 to 2. The zeros on rows 3 and 4 are files that no pawn can reach before it crosses
// the river. A king outweighs all other pieces together.
constexpr Values s_red_king_pawn_values = from_diagram({
    {   9,    9,    9,   11,   13,   11,    9,    9,    9},
    {  29,   39,   59,   74,   79,   74,   59,   39,   29},
    {  29,   39,   54,   64,   64,   64,   54,   39,   29},
    {  29,   36,   39,   49,   51,   49,   44,   36,   29},
    {  19,   27,   31,   44,   49,   44,   31,   27,   19},
    {  12,    0,   13,    0,   16,    0,   13,    0,   12},
    {   7,    0,    7,    0,   15,    0,    7,    0,    7},
    {   0,    0,    0, 4991, 4991, 4991,    0,    0,    0},
    {   0,    0,    0, 4992, 4992, 4992,    0,    0,    0},
    {   0,    0,    0, 5001, 5005, 5001,    0,    0,    0},
});

// Holds both colours at once, with Black's half already negative, so it must not go through
// for_black. Advisors and bishops of one side have no point in common, and neither kind crosses to
// the other half, so a square alone tells which piece is meant.
constexpr Values s_advisor_bishop_values = from_diagram({
    {   0,    0,  -40,  -40,    0,  -40,  -40,    0,    0},
    {   0,    0,    0,    0,  -43,    0,    0,    0,    0},
    { -38,    0,    0,  -40,  -43,  -40,    0,    0,  -38},
    {   0,    0,    0,    0,    0,    0,    0,    0,    0},
    {   0,    0,  -40,    0,    0,    0,  -40,    0,    0},
    {   0,    0,   40,    0,    0,    0,   40,    0,    0},
    {   0,    0,    0,    0,    0,    0,    0,    0,    0},
    {  38,    0,    0,   40,   43,   40,    0,    0,   38},
    {   0,    0,    0,    0,   43,    0,    0,    0,    0},
    {   0,    0,   40,   40,    0,   40,   40,    0,    0},
});
// clang-format on

/// The SplitMix64 generator. Keys and locks only have to look random.
constexpr std::uint64_t next_random(std::uint64_t& state)
{
    // Advances the caller's state as well as reading it, so successive calls differ. The
    // arithmetic relies on unsigned wraparound. Each step can be undone and the increment is odd,
    // so no output repeats before the state itself does.
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

/// The pieces that share one row of values, keys and locks.
enum Group
{
    // Pieces may share a group only if they are of the same kind and colour or can never stand on
    // the same square; otherwise two different positions would get the same key and lock.
    // GROUP_COUNT has to stay last, as it sizes the arrays.
    RedKingAndPawns,
    RedRooks,
    RedKnights,
    RedCannons,
    BlackKingAndPawns,
    BlackRooks,
    BlackKnights,
    BlackCannons,
    AdvisorsAndBishops,
    GROUP_COUNT
};

constexpr Group group_of(PieceIndex piece)
{
    const bool red = g_piece_colors[piece] == Red;
    switch (piece_kind(piece)) {
    case King:
    case Pawn:
        return red ? RedKingAndPawns : BlackKingAndPawns;
    case Rook:
        return red ? RedRooks : BlackRooks;
    case Knight:
        return red ? RedKnights : BlackKnights;
    case Cannon:
        return red ? RedCannons : BlackCannons;
    // Advisors and bishops of either colour end up here; their colour follows from the half of the
    // board they stand on.
    default:
        return AdvisorsAndBishops;
    }
}

constexpr auto s_group_sums = [] {
    std::array<Values, GROUP_COUNT> values{};
    values[RedKingAndPawns] = s_red_king_pawn_values;
    values[RedRooks] = s_red_rook_values;
    values[RedKnights] = s_red_knight_values;
    values[RedCannons] = s_red_cannon_values;
    values[BlackKingAndPawns] = for_black(s_red_king_pawn_values);
    values[BlackRooks] = for_black(s_red_rook_values);
    values[BlackKnights] = for_black(s_red_knight_values);
    values[BlackCannons] = for_black(s_red_cannon_values);
    values[AdvisorsAndBishops] = s_advisor_bishop_values;

    // The entry for NO_SQUARE is never filled in and stays all zero, so adding or removing a
    // captured piece that stands there changes nothing.
    std::array<SquareTable<PositionSum>, GROUP_COUNT> sums{};
    // A fixed start makes the numbers the same in every build. Changing it, or the order of the
    // groups, changes the keys and locks but no value.
    std::uint64_t state = 0;
    // Braced initializers are evaluated from left to right, so each square draws its lock first
    // and its key second. Nine groups of 90 squares use 1620 numbers.
    for (int group = 0; group < GROUP_COUNT; ++group)
        for (Square square = 0; square < SQUARE_COUNT; ++square)
            sums[group][square] = {.lock = next_random(state),
                                   .key = static_cast<Key>(next_random(state)),
                                   .value = values[group][square]};
    return sums;
}();

} // namespace

// The extern declaration in the header gives this constant external linkage, which constexpr alone
// would not. The rows are pointers into s_group_sums, so pieces of one group share storage instead
// of copying it.
constexpr std::array<const SquareTable<PositionSum>*, PIECE_COUNT> g_piece_sums = [] {
    std::array<const SquareTable<PositionSum>*, PIECE_COUNT> rows{};
    for (PieceIndex piece = 0; piece < PIECE_COUNT; ++piece)
        rows[piece] = &s_group_sums[group_of(piece)];
    return rows;
}();

} // namespace arvel
