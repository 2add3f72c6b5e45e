#pragma once

#include "Piece.h"

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace kobal {

/// A move between two squares. The one from square 0 to square 0 is the null move, a pass.
class Move
{
public:
    /// The form kept in the transposition table and the book; 0 is the null move.
    using Packed = std::uint16_t;

    constexpr Move() = default;
    constexpr Move(int origin, int destination, PieceCode captured = NO_PIECE)
        : m_origin(origin),
          m_destination(destination),
          m_captured(captured)
    {}

    /// Reads what getText writes, with letters of either case. Any other text is the null move.
    explicit Move(std::string_view text);

    static const Move& nullMove() { return _null; }

    static constexpr Move unpack(Packed word) { return {word / PACKING, word % PACKING}; }
    constexpr Packed pack() const
    {
        return static_cast<Packed>(m_origin * PACKING + m_destination);
    }

    constexpr int origin() const { return m_origin; }
    constexpr int destination() const { return m_destination; }
    constexpr bool isNull() const { return *this == Move(); }

    /// Known only once a board has played the move.
    constexpr PieceCode capturedPiece() const { return m_captured; }
    constexpr void setCapturedPiece(PieceCode captured) { m_captured = captured; }

    /// File and rank of both squares, such as "h2e2": square 0 is "a9", square 89 is "i0".
    std::string getText() const;

    /// The captured piece is not compared.
    constexpr bool operator==(const Move& other) const
    {
        return m_origin == other.m_origin && m_destination == other.m_destination;
    }

private:
    static constexpr int PACKING = 256;
    static const Move _null;

    int m_origin = 0;
    int m_destination = 0;
    PieceCode m_captured = NO_PIECE;
};

using MoveList = std::vector<Move>;

std::ostream& operator<<(std::ostream& out, const Move& move);

} // namespace kobal
