// Arvel's points of the board. Square 9y + x lies on file x, counted from the left of the position
// text, and on row y, counted from Red's back rank. "Up" is towards Black.
#pragma once

#include <array>
#include <cstdint>

namespace arvel {

using Square = int;

inline constexpr int FILE_COUNT = 9;
inline constexpr int ROW_COUNT = 10;
inline constexpr int SQUARE_COUNT = FILE_COUNT * ROW_COUNT;

/// Where a step off the board leads and where captured pieces stand. Tables have an entry for it,
/// so that no look-up needs a bounds test.
inline constexpr Square NO_SQUARE = SQUARE_COUNT;

template <class T>
using SquareTable = std::array<T, SQUARE_COUNT + 1>;

/// A table of pairs of squares. Its rows are padded to a power of two, which makes indexing cheap.
template <class T>
using SquarePairTable = SquareTable<std::array<T, 128>>;

constexpr Square square_at(int x, int y)
{
    const bool on_board = x >= 0 && x < FILE_COUNT && y >= 0 && y < ROW_COUNT;
    return on_board ? FILE_COUNT * y + x : NO_SQUARE;
}

/// The same point as seen from the other side of the board.
constexpr Square half_turn(Square square)
{
    return SQUARE_COUNT - 1 - square;
}

namespace detail {

template <class Rule>
constexpr SquareTable<std::uint8_t> tabulate(Rule rule)
{
    SquareTable<std::uint8_t> table{};
    for (Square square = 0; square < SQUARE_COUNT; ++square)
        table[square] = rule(square % FILE_COUNT, square / FILE_COUNT);
    table[NO_SQUARE] = NO_SQUARE;
    return table;
}

constexpr SquareTable<std::uint8_t> neighbours(int dx, int dy)
{
    return tabulate([=](int x, int y) { return square_at(x + dx, y + dy); });
}

} // namespace detail

inline constexpr auto g_xs = detail::tabulate([](int x, int) { return x; });
inline constexpr auto g_ys = detail::tabulate([](int, int y) { return y; });

/// square_at as a table [x][y], for any two four-bit numbers.
inline constexpr auto g_xys = [] {
    constexpr int SIDE = 16;
    std::array<std::array<std::uint8_t, SIDE>, SIDE> table{};
    for (int x = 0; x < SIDE; ++x)
        for (int y = 0; y < SIDE; ++y)
            table[x][y] = square_at(x, y);
    return table;
}();

inline constexpr auto g_coordinate_ups = detail::neighbours(0, 1);
inline constexpr auto g_coordinate_downs = detail::neighbours(0, -1);
inline constexpr auto g_coordinate_lefts = detail::neighbours(-1, 0);
inline constexpr auto g_coordinate_rights = detail::neighbours(1, 0);

} // namespace arvel
