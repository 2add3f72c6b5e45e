// Piece codes, their values and the start position.
#pragma once

#include "common/PointValues.h"
#include "corvane/Geometry.h"

#include <string_view>

namespace Corvane {

enum Kind : std::uint8_t
{
    KING,
    ADVISOR,
    ELEPHANT,
    HORSE,
    CHARIOT,
    CANNON,
    PAWN
};

inline constexpr int KINDS = 7;
inline constexpr std::string_view KIND_LETTERS = "KAEHRCP";

/// A side's tag plus a kind.
using Piece = std::uint8_t;

inline constexpr Piece EMPTY = 0;
inline constexpr int RED_TAG = 8;
inline constexpr int BLACK_TAG = 16;

constexpr int TagOf(Side side)
{
    return side == RED ? RED_TAG : BLACK_TAG;
}
constexpr Piece PieceOf(Side side, Kind kind)
{
    return static_cast<Piece>(TagOf(side) + kind);
}
constexpr Kind KindOf(Piece piece)
{
    return static_cast<Kind>(piece % RED_TAG);
}
constexpr Side SideOf(Piece piece)
{
    return piece < BLACK_TAG ? RED : BLACK;
}
constexpr bool BelongsTo(Piece piece, Side side)
{
    return (piece & TagOf(side)) != 0;
}

/// Upper case is Red and lower case Black. EMPTY for any other character than a piece's letter.
constexpr Piece PieceOfLetter(char letter)
{
    const bool isRed = letter < 'a';
    const std::size_t kind =
        KIND_LETTERS.find(isRed ? letter : static_cast<char>(letter - 'a' + 'A'));
    return kind == std::string_view::npos ? EMPTY
                                          : PieceOf(isRed ? RED : BLACK, static_cast<Kind>(kind));
}

/// A position to start from, by row and column; row 0 is Black's back rank.
using StartingArray = std::array<std::array<Piece, plugin::BOARD_COLUMNS>, plugin::BOARD_ROWS>;

inline constexpr StartingArray cucpcStartup = [] {
    constexpr std::array<std::string_view, plugin::BOARD_ROWS> ROWS{
        "rheakaehr", //
        ".........", //
        ".c.....c.", //
        "p.p.p.p.p", //
        ".........", //
        ".........", //
        "P.P.P.P.P", //
        ".C.....C.", //
        ".........", //
        "RHEAKAEHR",
    };
    StartingArray pieces{};
    for (int row = 0; row < plugin::BOARD_ROWS; ++row) {
        for (int column = 0; column < plugin::BOARD_COLUMNS; ++column)
            pieces[row][column] = PieceOfLetter(ROWS[row][column]);
    }
    return pieces;
}();

/// Material plus position, by kind and square from Red's side.
inline constexpr auto cucvlPiecePos = [] {
    constexpr std::array BY_KIND{plugin::KING_VALUES,     plugin::ADVISOR_VALUES,
                                 plugin::ELEPHANT_VALUES, plugin::HORSE_VALUES,
                                 plugin::CHARIOT_VALUES,  plugin::CANNON_VALUES,
                                 plugin::PAWN_VALUES};
    std::array<std::array<std::uint8_t, SQUARES>, KINDS> table{};
    for (int kind = 0; kind < KINDS; ++kind) {
        for (Square square = 0; square < SQUARES; ++square) {
            if (const plugin::Point point = PointOf(square); point.isOnBoard())
                table[kind][square] = BY_KIND[kind][point.row][point.column];
        }
    }
    return table;
}();

constexpr int ValueOf(Piece piece, Square square)
{
    return cucvlPiecePos[KindOf(piece)][SideOf(piece) == RED ? square : Flipped(square)];
}

} // namespace Corvane
