// The random words from which a position's two key words are made.
#pragma once

#include "penorak/Types.h"

#include <array>

namespace penorak {

inline constexpr int ZOB_WORDS = 900;

/// Process-wide; filled by DrawKeyWords.
extern std::array<std::uint32_t, ZOB_WORDS> Zob;

/// Where the words of each piece code begin in Zob. The tables interleave wherever a piece can
/// never stand. The words of EMPTY are zero, so a move that takes nothing needs no case of its own.
inline constexpr auto Zobrist = [] {
    struct Bases
    {
        Kind kind;
        int red;
        int black;
    };
    constexpr int EMPTY_BASE = 610;
    constexpr std::array<Bases, 7> BASES{{{KING, 237, 100},
                                          {CHARIOT, 10, 300},
                                          {CANNON, 210, 500},
                                          {HORSE, 410, 700},
                                          {ADVISOR, 243, 104},
                                          {ELEPHANT, 810, 711},
                                          {PAWN, 41, 0}}};

    std::array<int, PIECE_CODES> table{};
    table[EMPTY] = EMPTY_BASE;
    for (const Bases& bases : BASES) {
        for (Piece piece = RED; piece < PIECE_CODES; ++piece) {
            if (KindOf(piece) == bases.kind)
                table[piece] = ColourOf(piece) == RED ? bases.red : bases.black;
        }
    }
    return table;
}();

/// Draws the words from the C library's generator.
void DrawKeyWords();

inline std::uint32_t LowKey(Piece piece, Square square)
{
    return Zob[Zobrist[piece] + square];
}
inline std::uint32_t HighKey(Piece piece, Square square)
{
    return Zob[Zobrist[piece] + square + 1];
}

} // namespace penorak
