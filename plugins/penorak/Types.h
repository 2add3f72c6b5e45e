// Squares, piece codes and move words.
#pragma once

#include <array>
#include <cstdint>

namespace penorak {

/// ROW x rank + file. Rank 0 is Red's back rank. The cells between two ranks are guard cells.
using Square = int;

inline constexpr int FILES = 9;
inline constexpr int RANKS = 10;
inline constexpr int ROW = 20;
inline constexpr int SQUARES = ROW * RANKS;
inline constexpr Square CAPTURED = 255;

constexpr Square SquareAt(int file, int rank)
{
    return ROW * rank + file;
}
constexpr int FileOf(Square square)
{
    return square % ROW;
}
constexpr int RankOf(Square square)
{
    return square / ROW;
}
constexpr bool IsOnBoard(Square square)
{
    return square >= 0 && square < SQUARES && FileOf(square) < FILES;
}

/// The colour bit of a piece code.
enum Colour : std::uint8_t
{
    RED = 16,
    BLACK = 32
};

inline constexpr int COLOUR_BITS = RED | BLACK;

constexpr Colour Opponent(Colour colour)
{
    return static_cast<Colour>(colour ^ COLOUR_BITS);
}
constexpr int Forward(Colour colour)
{
    return colour == RED ? ROW : -ROW;
}

/// A colour bit plus a number that tells the sixteen pieces of that colour apart.
using Piece = std::uint8_t;

inline constexpr Piece EMPTY = 0;
/// Having both colour bits, a guard cell stops either side as one of its own pieces would.
inline constexpr Piece GUARD = COLOUR_BITS;
inline constexpr int PIECE_CODES = 48;
inline constexpr int PIECES_PER_SIDE = 16;

/// A kind of piece, as the lowest number that a piece of that kind has.
enum Kind : std::uint8_t
{
    KING = 0,
    CHARIOT = 1,
    CANNON = 3,
    HORSE = 5,
    ADVISOR = 7,
    ELEPHANT = 9,
    PAWN = 11
};

constexpr Piece PieceOf(Colour colour, int number)
{
    return static_cast<Piece>(colour + number);
}
constexpr Colour ColourOf(Piece piece)
{
    return static_cast<Colour>(piece & COLOUR_BITS);
}
constexpr int NumberOf(Piece piece)
{
    return piece & ~COLOUR_BITS;
}

constexpr Kind KindOf(Piece piece)
{
    const int number = NumberOf(piece);
    if (number == KING)
        return KING;
    // The other kinds come in pairs that start at an odd number.
    return number >= PAWN ? PAWN : static_cast<Kind>((number - 1) | 1);
}

/// Whether a cell holds a piece of that colour and kind. An empty or guard cell never does.
constexpr bool Holds(Piece cell, Colour colour, Kind kind)
{
    const int count = kind == KING ? 1 : kind == PAWN ? PIECES_PER_SIDE - PAWN : 2;
    return cell >= PieceOf(colour, kind) && cell < PieceOf(colour, kind) + count;
}

/// A move word: the destination in byte 0, the source in byte 1 and a sort key in byte 3, so that
/// ordering moves is comparing integers.
class Move
{
public:
    static constexpr int IDS = 1 << 16;
    static constexpr int TOP_KEY = 0xFF;

    constexpr Move() = default;

    /// The key wraps within its byte.
    constexpr Move(Square from, Square to, int key = 0)
        : m_word(static_cast<std::uint32_t>(key) << KEY_SHIFT | from << FROM_SHIFT | to)
    {}

    constexpr Square From() const { return m_word >> FROM_SHIFT & BYTE; }
    constexpr Square To() const { return m_word & BYTE; }
    constexpr std::uint32_t Word() const { return m_word; }

    /// Source and destination, which identify the move whatever its key.
    constexpr int Id() const { return m_word % IDS; }
    constexpr bool IsNone() const { return Id() == 0; }
    constexpr bool operator==(Move other) const { return Id() == other.Id(); }

private:
    static constexpr int FROM_SHIFT = 8;
    static constexpr int KEY_SHIFT = 24;
    static constexpr std::uint32_t BYTE = 0xFF;

    std::uint32_t m_word = 0;
};

/// Stands for a pass. Its square is on no line or horse move from a palace, so it gives no check.
inline constexpr Move NULL_MOVE{SquareAt(0, 3), SquareAt(0, 3)};

/// The score of a side that can take the opponent's king.
inline constexpr int WON = 10000;

/// How many nodes may be nested in a search.
inline constexpr int MAX_LEVEL = 200;

} // namespace penorak
