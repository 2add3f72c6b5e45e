// Squares, colours and pieces as KOBAL numbers them.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace kobal {

inline constexpr int COLUMNS = 9;
inline constexpr int ROWS = 10;
inline constexpr int SQUARES = COLUMNS * ROWS;

/// Squares are numbered row by row from Black's back rank.
constexpr int squareAt(int column, int row)
{
    return COLUMNS * row + column;
}

constexpr int columnOf(int square)
{
    return square % COLUMNS;
}

constexpr int rowOf(int square)
{
    return square / COLUMNS;
}

enum class color : std::uint8_t
{
    Black = 0,
    Red = 8,
    None = 16 ///< Only as the answer to "who has won?".
};

constexpr color opponentOf(color side)
{
    return side == color::Red ? color::Black : color::Red;
}

inline constexpr int SIDES = 2;

/// Tables by colour hold Black's entry first.
constexpr int indexOf(color side)
{
    return side == color::Red ? 1 : 0;
}

/// The square that is to Black what the given one is to the given side.
constexpr int seenByBlack(int square, color side)
{
    return side == color::Red ? SQUARES - 1 - square : square;
}

enum class piece : std::uint8_t
{
    Empty,
    Pawn,
    Cannon,
    Chariot,
    Horse,
    Elephant,
    Advisor,
    King
};

/// The size of a table by kind, Empty included.
inline constexpr int KINDS = 8;

inline constexpr std::array PIECE_KINDS{piece::Pawn,  piece::Cannon,   piece::Chariot,
                                        piece::Horse, piece::Elephant, piece::Advisor,
                                        piece::King};

constexpr int indexOf(piece kind)
{
    return static_cast<int>(kind);
}

/// Black's letters by kind; Red's are the capitals.
inline constexpr std::string_view pieceChars = "+pcrheak";

/// What stands on a square: the kind in the low three bits, the colour in the next.
using PieceCode = std::uint8_t;

inline constexpr PieceCode NO_PIECE = 0;
inline constexpr int PIECE_CODES = SIDES * KINDS;

constexpr PieceCode codeOf(color side, piece kind)
{
    return static_cast<PieceCode>(static_cast<int>(side) | indexOf(kind));
}

constexpr piece kindOf(PieceCode code)
{
    return static_cast<piece>(code & (KINDS - 1));
}

constexpr color colorOf(PieceCode code)
{
    return static_cast<color>(code & static_cast<int>(color::Red));
}

} // namespace kobal
