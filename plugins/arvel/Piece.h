// Arvel's pieces. Each of the 32 has an index of its own: Red's king, advisors, elephants
// (bishops), chariots (rooks), horses (knights), cannons and pawns are 0 to 15, Black's 16 to 31.
#pragma once

#include <array>
#include <cstdint>

namespace arvel {

enum Color : std::uint8_t
{
    Red,
    Black,
    EmptyColor,
    InvalidColor
};

enum PieceType : std::uint8_t
{
    RedKing,
    RedAdvisor,
    RedBishop,
    RedRook,
    RedKnight,
    RedCannon,
    RedPawn,
    BlackKing,
    BlackAdvisor,
    BlackBishop,
    BlackRook,
    BlackKnight,
    BlackCannon,
    BlackPawn,
    EmptyType,
    InvalidType
};

/// A type without its colour.
enum Kind : std::uint8_t
{
    King,
    Advisor,
    Bishop,
    Rook,
    Knight,
    Cannon,
    Pawn
};

using PieceIndex = int;

/// A set of types, one bit for each.
using TypeFlags = std::uint16_t;

inline constexpr int KIND_COUNT = Pawn + 1;
inline constexpr int TYPE_COUNT = InvalidType + 1;
inline constexpr int PIECE_COUNT = 32;
inline constexpr PieceIndex EMPTY_INDEX = PIECE_COUNT;       ///< Stands on every empty square.
inline constexpr PieceIndex INVALID_INDEX = PIECE_COUNT + 1; ///< Stands on NO_SQUARE.

template <class T>
using PieceTable = std::array<T, INVALID_INDEX + 1>;

constexpr Color opponent(Color color)
{
    return static_cast<Color>(color ^ 1);
}

constexpr PieceType make_type(Color color, Kind kind)
{
    return static_cast<PieceType>(color * KIND_COUNT + kind);
}

constexpr TypeFlags type_flag(PieceType type)
{
    return 1U << type;
}

constexpr TypeFlags type_flag(Color color, Kind kind)
{
    return type_flag(make_type(color, kind));
}

/// The first and the last piece index of each type.
inline constexpr std::array<std::uint8_t, TYPE_COUNT> g_type_begin_index{
    0,  1,  3,  5,  7,  9,  11, // Red
    16, 17, 19, 21, 23, 25, 27, // Black
    32, 33};
inline constexpr std::array<std::uint8_t, TYPE_COUNT> g_type_end_index{
    0,  2,  4,  6,  8,  10, 15, // Red
    16, 18, 20, 22, 24, 26, 31, // Black
    32, 33};

namespace detail {

template <class Rule>
constexpr auto tabulate_by_type(Rule rule)
{
    PieceTable<decltype(rule(RedKing))> table{};
    for (int type = 0; type < TYPE_COUNT; ++type)
        for (PieceIndex piece = g_type_begin_index[type]; piece <= g_type_end_index[type]; ++piece)
            table[piece] = rule(static_cast<PieceType>(type));
    return table;
}

} // namespace detail

inline constexpr auto g_piece_types = detail::tabulate_by_type([](PieceType type) { return type; });

inline constexpr auto g_piece_flags =
    detail::tabulate_by_type([](PieceType type) { return type_flag(type); });

inline constexpr auto g_piece_colors = detail::tabulate_by_type([](PieceType type) {
    if (type >= EmptyType)
        return type == EmptyType ? EmptyColor : InvalidColor;
    return type < BlackKing ? Red : Black;
});

/// For the 32 real pieces only.
constexpr Kind piece_kind(PieceIndex piece)
{
    const int type = g_piece_types[piece];
    return static_cast<Kind>(type < KIND_COUNT ? type : type - KIND_COUNT);
}

constexpr bool is_king(PieceIndex piece)
{
    return (g_piece_flags[piece] & (type_flag(RedKing) | type_flag(BlackKing))) != 0;
}

} // namespace arvel
