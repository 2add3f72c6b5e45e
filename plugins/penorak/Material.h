// What the pieces are worth: each on its square, and all together.
#pragma once

#include "common/PointValues.h"
#include "penorak/Types.h"

#include <algorithm>
#include <array>

namespace penorak {

constexpr const plugin::PointValues& RedValuesOf(Kind kind)
{
    switch (kind) {
    case KING:
        return plugin::KING_VALUES;
    case CHARIOT:
        return plugin::CHARIOT_VALUES;
    case CANNON:
        return plugin::CANNON_VALUES;
    case HORSE:
        return plugin::HORSE_VALUES;
    case ADVISOR:
        return plugin::ADVISOR_VALUES;
    case ELEPHANT:
        return plugin::ELEPHANT_VALUES;
    case PAWN:
        break;
    }
    return plugin::PAWN_VALUES;
}

/// Material plus position, by piece code and square. EMPTY is worth 0 everywhere.
inline constexpr auto PST = [] {
    std::array<std::array<std::uint8_t, SQUARES>, PIECE_CODES> pst{};
    for (Piece piece = RED; piece < PIECE_CODES; ++piece) {
        for (int rank = 0; rank < RANKS; ++rank) {
            const int row = ColourOf(piece) == RED ? RANKS - 1 - rank : rank;
            for (int file = 0; file < FILES; ++file)
                pst[piece][SquareAt(file, rank)] = RedValuesOf(KindOf(piece))[row][file];
        }
    }
    return pst;
}();

/// Whether the piece can ever stand on the square.
constexpr bool IsInZone(Piece piece, Square square)
{
    return IsOnBoard(square) && PST[piece][square] != 0;
}

/// A side's signature counts its attackers and the opponent's defenders, one digit for each kind.
constexpr int SignatureWeight(Kind kind)
{
    constexpr std::array LOWEST_DIGIT_FIRST{ELEPHANT, ADVISOR, HORSE, CANNON, CHARIOT, PAWN};
    constexpr int BASE = 3;
    int weight = 1;
    for (const Kind digit : LOWEST_DIGIT_FIRST) {
        if (digit == kind)
            return weight;
        weight *= BASE;
    }
    return 0;
}

inline constexpr int SIGNATURES = 1458;

/// The material index holds Red's signature in its low half and Black's in its high half.
constexpr int SignatureShift(Colour colour)
{
    return colour == RED ? 0 : 16;
}

constexpr int SignatureOf(std::uint32_t materialIndex, Colour colour)
{
    return static_cast<std::uint16_t>(materialIndex >> SignatureShift(colour));
}

/// What each piece code adds to the material index.
inline constexpr auto mval = [] {
    std::array<std::uint32_t, PIECE_CODES> weights{};
    for (Piece piece = RED; piece < PIECE_CODES; ++piece) {
        const Kind kind = KindOf(piece);
        const bool defends = kind == ADVISOR || kind == ELEPHANT;
        const Colour attacker = defends ? Opponent(ColourOf(piece)) : ColourOf(piece);
        weights[piece] = SignatureWeight(kind) << SignatureShift(attacker);
    }
    return weights;
}();

/// Cannons lose value as the board empties. The opponent's defenders are worth less against a small
/// attack, which is credited to the attacker.
constexpr int MaterialBalance(int chariots, int cannons, int horses, int pawns, int defenders)
{
    const int crowding = defenders + pawns + 2 * (chariots + cannons + horses) - 20;
    const int attackersLost = 13 - cannons - pawns - horses - 2 * chariots;
    const int attack = 4 * horses + 8 * chariots + 2 * cannons + 3 * pawns;
    const int spareDefence = std::max(0, 2 * defenders - attack);
    return 10 * chariots + 5 * pawns + (10 - crowding * crowding / 10) * cannons +
           defenders * (attackersLost * attackersLost / 10 - 5) + 6 * spareDefence;
}

constexpr std::array<std::int8_t, SIGNATURES> InitMaterial()
{
    std::array<std::int8_t, SIGNATURES> table{};
    for (int signature = 0; signature < SIGNATURES; ++signature) {
        const auto count = [signature](Kind kind) {
            const int digits = signature / SignatureWeight(kind);
            return kind == PAWN ? digits : digits % 3;
        };
        table[signature] = static_cast<std::int8_t>(
            MaterialBalance(count(CHARIOT), count(CANNON), count(HORSE), count(PAWN),
                            count(ADVISOR) + count(ELEPHANT)));
    }
    return table;
}

/// What a signature adds to the piece-square values of its side.
inline constexpr auto materialTable = InitMaterial();

} // namespace penorak
