// Squares and moves on a 16 x 16 mailbox, with the board in its middle.
#pragma once

#include "common/MoveText.h"

#include <array>
#include <cstdint>

namespace Corvane {

enum Side : std::uint8_t
{
    RED,
    BLACK
};

constexpr Side Opponent(Side side)
{
    return static_cast<Side>(side ^ 1);
}

/// ROW x y + x. Black's back rank is y = 3 and Red's y = 12; the files are x = 3 to 11.
using Square = int;

inline constexpr int ROW = 16;
inline constexpr int SQUARES = ROW * ROW;
inline constexpr int MARGIN = 3;
inline constexpr Square NO_SQUARE = 0;

constexpr Square SquareOf(plugin::Point point)
{
    return ROW * (point.row + MARGIN) + point.column + MARGIN;
}

constexpr plugin::Point PointOf(Square square)
{
    return {square % ROW - MARGIN, square / ROW - MARGIN};
}

constexpr int Forward(Side side)
{
    return side == RED ? -ROW : ROW;
}
constexpr Side HalfOf(Square square)
{
    return square >= SQUARES / 2 ? RED : BLACK;
}

/// A point of the board after a half turn.
constexpr Square Flipped(Square square)
{
    return SQUARES - 2 - square;
}

/// A point of the board with left and right exchanged.
constexpr Square Mirrored(Square square)
{
    const plugin::Point point = PointOf(square);
    return SquareOf({plugin::BOARD_COLUMNS - 1 - point.column, point.row});
}

/// Source + SQUARES x destination.
using Move = std::uint16_t;

inline constexpr Move NO_MOVE = 0;
inline constexpr int MOVE_CODES = SQUARES * SQUARES;

constexpr Move MoveOf(Square from, Square to)
{
    return static_cast<Move>(from + SQUARES * to);
}
constexpr Square Source(Move move)
{
    return move % SQUARES;
}
constexpr Square Destination(Move move)
{
    return move / SQUARES;
}

constexpr Move MirroredMove(Move move)
{
    return MoveOf(Mirrored(Source(move)), Mirrored(Destination(move)));
}

inline constexpr std::array ccKingDelta{-16, -1, 1, 16};
inline constexpr std::array ccAdvisorDelta{-17, -15, 15, 17};

/// For each king delta as the leg, the two squares that a horse reaches.
inline constexpr std::array<std::array<int, 2>, 4> ccKnightDelta{
    {{-33, -31}, {-18, 14}, {-14, 18}, {31, 33}}};

/// For each advisor delta as the leg, the two squares from which a horse attacks the king.
inline constexpr std::array<std::array<int, 2>, 4> ccKnightCheckDelta{
    {{-33, -18}, {-31, -14}, {14, 31}, {18, 33}}};

template <class Predicate>
constexpr std::array<bool, SQUARES> SquaresWhere(Predicate holds)
{
    std::array<bool, SQUARES> table{};
    for (Square square = 0; square < SQUARES; ++square)
        table[square] = PointOf(square).isOnBoard() && holds(PointOf(square));
    return table;
}

inline constexpr auto ccInBoard = SquaresWhere([](plugin::Point) { return true; });

inline constexpr auto ccInFort = SquaresWhere([](plugin::Point point) {
    return point.column >= 3 && point.column <= 5 && (point.row <= 2 || point.row >= 7);
});

/// Whose step leads from one square to another.
enum class Span : std::uint8_t
{
    None,
    King,
    Advisor,
    Elephant
};

/// By destination - source + SQUARES.
inline constexpr auto ccLegalSpan = [] {
    std::array<Span, 2 * SQUARES> table{};
    for (const int delta : ccKingDelta)
        table[SQUARES + delta] = Span::King;
    for (const int delta : ccAdvisorDelta) {
        table[SQUARES + delta] = Span::Advisor;
        table[SQUARES + 2 * delta] = Span::Elephant;
    }
    return table;
}();

/// By destination - source + SQUARES: the offset of a horse's leg, 0 when it is no horse move.
inline constexpr auto ccKnightPin = [] {
    std::array<int, 2 * SQUARES> table{};
    for (std::size_t leg = 0; leg < ccKingDelta.size(); ++leg) {
        for (const int delta : ccKnightDelta[leg])
            table[SQUARES + delta] = ccKingDelta[leg];
    }
    return table;
}();

} // namespace Corvane
