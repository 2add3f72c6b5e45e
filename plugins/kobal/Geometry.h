// Where pieces may stand and how they step.
//
// Steps are taken on a bordered board: the squares lie in a grid of cells with two more on every
// side, so that any step from a square lands on a square or on the border, and never wraps round.
#pragma once

#include "Piece.h"

#include <array>
#include <cstdint>
#include <span>

namespace kobal::geometry {

inline constexpr int BORDER = 2;
inline constexpr int CELL_COLUMNS = COLUMNS + 2 * BORDER;
inline constexpr int CELLS = CELL_COLUMNS * (ROWS + 2 * BORDER);
inline constexpr int OFF_BOARD = -1;

/// The cell of each square.
inline constexpr auto _boundingBoxKey = [] {
    std::array<int, SQUARES> cells{};
    for (int square = 0; square < SQUARES; ++square)
        cells[square] = (rowOf(square) + BORDER) * CELL_COLUMNS + columnOf(square) + BORDER;
    return cells;
}();

/// The square of each cell, or OFF_BOARD.
inline constexpr auto _boundingBox = [] {
    std::array<int, CELLS> squares{};
    squares.fill(OFF_BOARD);
    for (int square = 0; square < SQUARES; ++square)
        squares[_boundingBoxKey[square]] = square;
    return squares;
}();

/// The square that a step of so many cells leads to, or OFF_BOARD.
constexpr int step(int square, int offset)
{
    return _boundingBox[_boundingBoxKey[square] + offset];
}

enum PointBit : std::uint8_t
{
    PawnPoint = 1,
    AnyPoint = 2,
    ElephantPoint = 4,
    PalacePoint = 8
};

constexpr std::uint8_t pointBitsForBlack(int column, int row)
{
    constexpr int PAWN_ROW = 3;
    constexpr int PALACE_ROWS = 3;
    constexpr int MIDDLE_COLUMN = COLUMNS / 2;
    const bool ownHalf = row < ROWS / 2;

    std::uint8_t bits = AnyPoint;
    if (!ownHalf || (row >= PAWN_ROW && column % 2 == 0))
        bits |= PawnPoint;
    if (ownHalf && row % 2 == 0 && column % 2 == 0 && (row / 2 + column / 2) % 2 == 1)
        bits |= ElephantPoint;
    if (row < PALACE_ROWS && column >= MIDDLE_COLUMN - 1 && column <= MIDDLE_COLUMN + 1)
        bits |= PalacePoint;
    return bits;
}

/// The PointBits of each square, for Black.
inline constexpr auto _legalPositions = [] {
    std::array<std::uint8_t, SQUARES> bits{};
    for (int square = 0; square < SQUARES; ++square)
        bits[square] = pointBitsForBlack(columnOf(square), rowOf(square));
    return bits;
}();

/// By kind, the bit that a piece needs on its square.
inline constexpr std::array<std::uint8_t, KINDS> _pieceMasks{
    0, PawnPoint, AnyPoint, AnyPoint, AnyPoint, ElephantPoint, PalacePoint, PalacePoint};

constexpr bool mayStandOn(int square, color side, piece kind)
{
    return (_legalPositions[seenByBlack(square, side)] & _pieceMasks[indexOf(kind)]) != 0;
}

// Steps in cells; "up" is towards row 0. Moves are generated in the order of these tables, and
// that order decides between moves of equal merit.

inline constexpr int LEFT = -1;
inline constexpr int RIGHT = 1;
inline constexpr int UP = -CELL_COLUMNS;
inline constexpr int DOWN = CELL_COLUMNS;

constexpr int forwardFor(color side)
{
    return side == color::Red ? UP : DOWN;
}

inline constexpr std::array LINES{LEFT, UP, DOWN, RIGHT};
inline constexpr std::array KING_STEPS{LEFT, UP, RIGHT, DOWN};
inline constexpr std::array ADVISOR_STEPS{UP + LEFT, UP + RIGHT, DOWN + LEFT, DOWN + RIGHT};
inline constexpr std::array BLACK_PAWN_STEPS{LEFT, DOWN, RIGHT};
inline constexpr std::array RED_PAWN_STEPS{RIGHT, UP, LEFT};

inline constexpr std::array ELEPHANT_STEPS{2 * (UP + LEFT), 2 * (UP + RIGHT), 2 * (DOWN + LEFT),
                                           2 * (DOWN + RIGHT)};
inline constexpr std::array HORSE_STEPS{UP + 2 * RIGHT,  UP + 2 * LEFT,   2 * UP + RIGHT,
                                        2 * UP + LEFT,   DOWN + 2 * LEFT, DOWN + 2 * RIGHT,
                                        2 * DOWN + LEFT, 2 * DOWN + RIGHT};

/// By kind, the steps that lead from a square towards the pieces that may attack it.
inline constexpr std::array<std::span<const int>, KINDS> _pieceMoves{
    {{}, LINES, LINES, LINES, HORSE_STEPS, ELEPHANT_STEPS, ADVISOR_STEPS, LINES}};

// For each leap of an elephant and of a horse, the point that must be empty, as a difference of
// squares.

inline constexpr std::array _elephantEye{-10, -8, +8, +10};
inline constexpr std::array _knightBlock{+1, -1, -9, -9, -1, +1, +9, +9};

/// The leg of a horse that stands a leap away and would leap here.
inline constexpr std::array reverseKnightBlocks{-8, -10, -8, -10, +8, +10, +8, +10};

} // namespace kobal::geometry
