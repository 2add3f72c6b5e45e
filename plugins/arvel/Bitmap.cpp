/*
 * Fills Bitmap's three look-up tables at compile time: the nearest occupied positions, the line
 * and mask between two squares, and the bit counts that turn a masked line into a number of
 * pieces.
 */
#include "Bitmap.h"

#include <bit>

namespace arvel {

namespace {

constexpr int FIELD_BITS = 4;
constexpr unsigned NO_POSITION = 0xF;

/// The first two occupied positions met when walking from a position, as two fields.
constexpr unsigned nearest_two(unsigned pattern, int position, int step)
{
    // With positions 2 and 5 occupied, walking up from 0 gives 2 | 5 << 4 = 82. Fields without a
    // find stay 15.
    unsigned first = NO_POSITION;
    for (int at = position + step; at >= 0 && at < ROW_COUNT; at += step) {
        if ((pattern >> at & 1) == 0)
            continue;
        if (first != NO_POSITION)
            return first | at << FIELD_BITS;
        first = at;
    }
    return first | NO_POSITION << FIELD_BITS;
}

// For 2 and 5 this is 32 - 8 = 24, bits 3 and 4. The low end must come first; neighbours give 0.
constexpr unsigned mask_between(int low, int high)
{
    return (1U << high) - (2U << low);
}

} // namespace

constexpr std::array<Bitmap::LineInfos, Bitmap::LINE_BITS> Bitmap::s_line_infos = [] {
    std::array<LineInfos, LINE_BITS> table{};
    for (int position = 0; position < LINE_BITS; ++position)
        for (unsigned pattern = 0; pattern < PATTERN_COUNT; ++pattern)
            table[position][pattern].bits = nearest_two(pattern, position, -1) |
                                            nearest_two(pattern, position, 1) << 2 * FIELD_BITS;
    return table;
}();

constexpr SquarePairTable<std::uint16_t> Bitmap::s_distance_infos = [] {
    SquarePairTable<std::uint16_t> table{};
    // Pairs that share no line keep this entry, so they always count as fully blocked.
    for (auto& row : table)
        row.fill(BLOCKED_LINE << LINE_BITS | FULL_LINE);
    for (Square a = 0; a < SQUARE_COUNT; ++a) {
        for (Square b = g_coordinate_rights[a]; b != NO_SQUARE; b = g_coordinate_rights[b])
            table[a][b] = table[b][a] = row_line(a) << LINE_BITS | mask_between(g_xs[a], g_xs[b]);
        for (Square b = g_coordinate_ups[a]; b != NO_SQUARE; b = g_coordinate_ups[b])
            table[a][b] = table[b][a] = file_line(a) << LINE_BITS | mask_between(g_ys[a], g_ys[b]);
    }
    return table;
}();

constexpr std::array<std::uint8_t, Bitmap::PATTERN_COUNT> Bitmap::s_bit_counts = [] {
    std::array<std::uint8_t, PATTERN_COUNT> table{};
    for (unsigned pattern = 0; pattern < PATTERN_COUNT; ++pattern)
        table[pattern] = std::popcount(pattern);
    return table;
}();

} // namespace arvel
